#include "platform/paint_batch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace platform {

namespace {

// Batches nest: the outermost one paints. Only the UI thread paints, so no lock.
struct Batching {
    int depth = 0;
    std::vector<QPointer<QWidget>> windows;  // top-level windows with marked changes
};

Batching& State() {
    static Batching state;
    return state;
}

void Remember(QWidget* window) {
    for (const QPointer<QWidget>& known : State().windows) {
        if (known == window) return;
    }
    State().windows.emplace_back(window);
}

}  // namespace

PaintBatch::PaintBatch() {
    ++State().depth;
}

PaintBatch::~PaintBatch() {
    End();
}

void PaintBatch::End() {
    if (!open_) return;
    open_ = false;
    if (--State().depth > 0) return;
    // Each window's marked changes wait as one posted update request; sending it paints them
    // in one pass and handles no input on the way.
    std::vector<QPointer<QWidget>> windows;
    windows.swap(State().windows);
    for (const QPointer<QWidget>& window : windows) {
        if (window) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    }
}

void RepaintSoon(QWidget& control, const QRegion& region) {
    if (State().depth == 0) {
        control.repaint(region);
        return;
    }
    control.update(region);
    Remember(control.window());
}

void RepaintSoon(QWidget& control) {
    RepaintSoon(control, control.rect());
}

}  // namespace platform
