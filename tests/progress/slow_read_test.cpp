// The history is read on a worker thread: a read that takes long leaves the program free, the
// window opens at once saying it is reading, and it is filled in when the read ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <chrono>
#include <thread>

#include "progress/history_schema.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/progress/child_session.h"
#include "tests/support/controls.h"

namespace {

TEST(SlowRead, OpensTheWindowAtOnceAndFillsItInWhenTheReadEnds) {
    ProgramFolder folder;
    ChildAtTheKeyboard child(folder);
    ASSERT_TRUE(child.Started());
    child.Choose(4);
    child.TimedAttempt("the cat sat", 3'000);
    child.Stop(2);

    // Only the worker opens the file now: the keeper's connection has it open already.
    progress::SetBetweenSchemaLooksForTests(
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); });
    QElapsedTimer opening;
    opening.start();
    OpenProgressWindow(child.w());
    progress::ProgressWindow* window = ProgressWindowOf(child.w());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_TRUE(window->Reading()) << "the window waited for the whole read";
    auto* problem = qobject_cast<QLabel*>(Find(window->window(), "progressProblem"));
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->text(), "Reading the history...");

    while (window->Reading() && opening.elapsed() < 20'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    progress::SetBetweenSchemaLooksForTests(nullptr);
    ASSERT_FALSE(window->Reading());
    EXPECT_TRUE(problem->isHidden()) << problem->text().toStdString();
    int results = 0;
    for (const auto& series : window->report().series) results += series.results;
    EXPECT_EQ(results, 1);
}

}  // namespace
