// What makes the main window work without a mouse, beside the tab order: an Alt+letter key
// for a button the Tab key passes by, and keyboard focus that never stays on a control that is
// no longer on the screen. Neither changes how anything looks. (The side windows close on
// Escape: platform/side_window.h.)
#pragma once

class QAbstractButton;
class QWidget;

namespace platform {

// Alt+letter clicks the button while it is on the screen; a screen reader names the key with
// the button. The caption stays as it is.
void SetAccessKey(QAbstractButton& button, char letter);

// When a control of the window is hidden while the focus is on it (or inside it), the focus
// moves, once the current event is done, to the first control of the tab order on the screen.
void KeepFocusOnScreen(QWidget& window);

}  // namespace platform
