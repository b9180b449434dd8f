/*
 * Runs a step inside the application's event loop under a time limit, and tells whether a
 * top-level window is visible.
 */
#include "tests/support/event_loop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>

int RunInEventLoop(const std::function<void()>& step, int patienceMs) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kLoopStillRunning); });
    guard.start(patienceMs);
    // Queued with no delay, so the step runs after exec has started and can end that loop.
    QTimer::singleShot(0, step);
    return QApplication::exec();
}

bool AnyWindowShown() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}
