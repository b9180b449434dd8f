// What every control can do, whatever its kind: be placed in twips, shown, hidden, enabled and
// focused, and be stacked among its siblings. The activities use these instead of raw Qt calls.
// Placing a control records the twips it was given as the Qt properties twipLeft, twipTop,
// twipWidth and twipHeight, so a reader sees the values last set, not values rounded back.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

class QWidget;

namespace platform {

void Place(QWidget& control, const TwipRect& twips);
void SetTop(QWidget& control, int twips);
void SetLeft(QWidget& control, int twips);
TwipRect Placement(const QWidget& control);

// The layout name becomes the objectName; a member of an indexed group is "cmdKey(76)".
void Name(QWidget& control, const std::string& name);
void Name(QWidget& control, const std::string& group, int index);

void Show(QWidget& control);
void Hide(QWidget& control);
bool IsShown(const QWidget& control);  // the control's own Visible flag, not its container's
void Enable(QWidget& control, bool enabled);
void Focus(QWidget& control);
// Paints the control and everything in it at once. A change only marked for painting is not
// seen while the UI thread then blocks (a waiting sound, the pause).
void PaintNow(QWidget& control);
// Paints at once what is still marked for painting on the window that holds `control`
// (a control just hidden, for one).
void PaintWaitingChanges(QWidget& control);

// Controls that take the focus, in tab-index order; a control left out, or given to
// SkipTabStop, takes the focus only by a click or from code.
void SetTabOrder(const std::vector<QWidget*>& byTabIndex);
void SkipTabStop(QWidget& control);

// Siblings listed front to back: the first listed lies in front. Shapes, lines, images and
// labels are then put behind every other sibling, keeping their own order.
void StackFrontToBack(const std::vector<QWidget*>& frontToBack);

}  // namespace platform
