// What a screen reader is told about the controls: a name and a description for any control,
// an announcement when what the child is asked for changes, and the accessible look of the
// platform's own drawn controls (a drawing area reads as the text it printed, a frame as a
// group named by its caption). Nothing here changes how a control looks or behaves; with no
// screen reader running, an announcement costs one string compare.
#pragma once

#include <string>

class QString;
class QWidget;

namespace platform {

// The name a screen reader says for the control (empty: the one its caption gives), and a
// longer description (empty: none).
void Describe(QWidget& control, const std::string& name, const std::string& description = "");

// Gives the control a new description and tells a listening screen reader at once, so the
// child hears it even though nothing else about the control changed.
void Announce(QWidget& control, const std::string& text);

// A drawing area that holds controls rather than text (the on-screen keyboard) reads as a
// group of them.
void ReadAsGroup(QWidget& drawingArea);

// What the platform's drawing area tells a listening screen reader of its text: a piece
// printed at `position`, or all of it cleared.
void NoteTextPrinted(QWidget& area, int position, const QString& text);
void NoteTextCleared(QWidget& area, const QString& removed);

// Makes the platform's drawn controls known to Qt's accessibility; every constructor of such a
// control calls it, and only the first call does anything.
void UseAccessibleControls();

}  // namespace platform
