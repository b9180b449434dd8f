// Keys for the buttons of the main window that the Tab key passes by, so that every button
// works without a mouse: Alt+S presses the Stop button on the screen, Alt+I "Info?". Exit
// (Alt+X) and Help (Alt+H) have theirs from the "&" of their captions. No caption changes.
// The window's focus never stays on a control that was hidden: the Choices menu hides the
// button it was on.
#pragma once

struct MainWindow;

void GiveAccessKeys(MainWindow& w);
