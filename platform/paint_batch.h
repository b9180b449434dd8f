// One paint pass for the changes of one key press. A control whose change must be seen before
// the UI thread may block (a lit key, a Refresh) repaints at once, and on X11 every repaint
// is a pass of its window and a copy to the server; a key press makes four or five. Inside a
// PaintBatch those repaints are only marked, and the batch paints them all in one pass when
// it ends, before its caller goes on: what the window shows when the caller returns is the
// same. End the batch before anything that may block (a waiting sound, a pause, a dialog).
#pragma once

#include <QRegion>

class QWidget;

namespace platform {

class PaintBatch {
  public:
    PaintBatch();
    ~PaintBatch();
    PaintBatch(const PaintBatch&) = delete;
    PaintBatch& operator=(const PaintBatch&) = delete;

    // Paints what the batch marked, now; from here on controls repaint at once again.
    void End();

  private:
    bool open_ = true;
};

// What a control calls where it would repaint: a repaint of `region`, or inside a batch a
// mark that the batch paints.
void RepaintSoon(QWidget& control, const QRegion& region);
void RepaintSoon(QWidget& control);

}  // namespace platform
