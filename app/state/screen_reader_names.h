// The names and descriptions a screen reader gives the controls of both windows that their
// captions do not give: the picture buttons (Stop, the page arrows), the display and the
// keyboard picture, and a line on what each activity and option does. Called once each
// window's layout is built; the keys are named when the key layout is read
// (keyboard/key_descriptions.h). The look of no control changes.
#pragma once

struct AboutBox;
struct MainWindow;

void NameForScreenReaders(MainWindow& w);
void NameForScreenReaders(AboutBox& about);
