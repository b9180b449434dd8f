/*
 * Limits the text box to the part above the speed frame when the two overlap, and lifts that limit
 * when an attempt starts.
 */
#include "drills/timed_text_view.h"

#include "platform/control.h"
#include "platform/text_box.h"

void KeepLastLineAboveSpeed(MainWindow& w) {
    const platform::TwipRect box = platform::Placement(*w.txtTime);
    const platform::TwipRect frame = platform::Placement(*w.fraSpeed);
    // The frame's top must lie strictly below the box's, so the height passed on is above 0, the
    // value that lifts the limit.
    const bool covers = frame.top > box.top && frame.top < box.top + box.height &&
                        frame.left < box.left + box.width && frame.left + frame.width > box.left;
    if (!covers) return;
    w.txtTime->KeepTextAbove(frame.top - box.top);
    platform::PaintNow(*w.txtTime);  // seen at once, as the frame is, before the fanfare waits
}

void ShowWholeTimedText(MainWindow& w) {
    w.txtTime->KeepTextAbove(0);
}
