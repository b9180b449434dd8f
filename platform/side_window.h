// The program's windows beside the main one (the help, the progress window): drawn at the
// program's screen scale (or the largest step below it that their content fits), opened
// centred over the main window, kept inside the work area of their screen at every scale, and
// closed by Escape. Each window's text and margins grow
// here, alike for every window; what a window paints itself it scales with PaintScale. This
// file only sizes, places, rescales and listens for Escape: it builds no content.
#pragma once

#include <QSize>
#include <functional>

class QWidget;

namespace platform {

struct SideWindowLook {
    QSize atOne;                     // its size at scale 1; empty: its layout's own size
    const QWidget* over = nullptr;   // the window it opens over (the main window), or none
    std::function<void()> rescaled;  // anything more to redo at a new scale, after the fonts
};

// Escape closes `window`; the fonts of its labels, buttons, boxes and text views (their fonts
// as they stand now being their size at scale 1) and its layouts' margins and spacing follow
// the scale from now on, as does the style's size of their parts.
void MakeSideWindow(QWidget& window, SideWindowLook look);

// Shows the window raised and active: opened at the current scale's size within the work
// area, centred over its `over` window, when it was not on the screen; as it is otherwise.
void OpenSideWindow(QWidget& window);

// After a change of the program's scale: every side window's text and margins at the new
// scale, its size again the scale's (within the work area), keeping its centre.
void FollowScaleInSideWindows();

// True for a side window, or a widget in one.
bool InSideWindow(const QWidget& widget);

// The scale the side window of `widget` is drawn at: the program's, or the largest quarter
// step below it at which its content fits the work area of its screen.
double SideWindowScale(const QWidget& widget);

// The scale `picture` (a widget of a side window) paints a drawing of `atOne` (its size at
// scale 1) with: the window's scale, or less when the widget is smaller than the drawing at
// that scale, but never below 1, where a drawing is painted into whatever room it has.
double PaintScale(const QWidget& picture, QSize atOne);

}  // namespace platform
