// What the widget tests share: a shown, active top-level window to hold the controls under
// test (key events reach a control only when its window is active, as on a desktop), and a
// counter of the paints a control receives.
#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "the window did not become active";
}

struct HostWindow {
    HostWindow() {
        window.resize(600, 400);
        ShowActive(window);
    }
    QWidget window;
};

// Counts the paint events a control receives, and the region they covered, since the last
// Reset.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& watched) { watched.installEventFilter(this); }
    int paints = 0;
    QRegion painted;
    void Reset() {
        paints = 0;
        painted = QRegion();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};
