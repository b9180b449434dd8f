// Key presses as a US keyboard sends them, for every test, the benchmark and the screenshot
// tour: the one list of the characters that need Shift, Qt's key, text and modifiers for a
// character code (13 is Return), and the ways to send one. Only the text is judged by the
// program; the key and Shift are there so an event looks as a real keyboard's would.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

bool NeedsShift(int code);  // a capital letter or a symbol typed with Shift
int Unshifted(int code);    // the character the same key types without Shift

Qt::Key KeyFor(int code);
QString TextFor(int code);
Qt::KeyboardModifiers ModifiersFor(int code);

void PressKey(QWidget* control, int code);  // pressed and let go, handled at once
void KeyDown(QWidget* control, int code);   // pressed only
void KeyUp(QWidget* control, int code);     // let go only
void PostKey(QWidget* control, int code);   // queued: handled when the program next listens
