// What the child sees when a line or an attempt ends is already safe and already whole when
// the fanfare starts: its row is in the history file (a kill during the fanfare's wait loses
// nothing the child saw), and the window's pixels show the "Your Speed" frame and the OK
// button, since nothing marked for painting is drawn while the fanfare is waited for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/sound.h"
#include "platform/vocabulary.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/controls.h"

namespace {

namespace fs = std::filesystem;

// The window as it is on the screen: what has been painted, not what a fresh paint would give.
QImage OnScreen(QWidget* window, QWidget* control) {
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->windowHandle()->winId(), area.x(), area.y(), area.width(),
                     area.height())
        .toImage();
}

struct AtTheFanfare {
    Rows results;  // the history's results as the fanfare starts
    QImage frame;  // fraSpeed and cmdOK on the screen then
    QImage ok;
    int fanfares = 0;
};

// Watches for the one sound that is waited for, the fanfare, and notes what is kept and seen.
class FanfareWatch {
  public:
    FanfareWatch(ChildAtTheKeyboard& child, fs::path file) {
        ::SetSoundObserver([this, &child, file](const std::string&, int waitFlag) {
            if (waitFlag != 0) return;
            ++seen.fanfares;
            seen.results =
                fs::exists(file) ? Query(file, "SELECT activity, speed FROM results") : Rows{};
            QWidget* window = child.w().frmType.get();
            seen.frame = OnScreen(window, child.Control("fraSpeed"));
            seen.ok = OnScreen(window, child.Control("cmdOK"));
        });
    }
    ~FanfareWatch() { ::SetSoundObserver(nullptr); }
    FanfareWatch(const FanfareWatch&) = delete;
    FanfareWatch& operator=(const FanfareWatch&) = delete;

    AtTheFanfare seen;
};

struct Case {
    const char* name;
    int menu;
    std::function<void(ChildAtTheKeyboard&)> finish;
};

class ResultBeforeFanfare : public testing::TestWithParam<Case> {
  protected:
    ProgramFolder folder_;
};

TEST_P(ResultBeforeFanfare, IsKeptAndWholeOnTheScreen) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(GetParam().menu);
    QApplication::processEvents();  // the window is on the screen as it stands

    const fs::path file = folder_.File("progress.sqlite");
    std::optional<FanfareWatch> watch;
    watch.emplace(child, file);
    GetParam().finish(child);
    const AtTheFanfare seen = watch->seen;
    watch.reset();
    ASSERT_EQ(seen.fanfares, 1);

    const std::string speed = child.SpeedShown().section(' ', 0, 0).toStdString();
    EXPECT_EQ(
        seen.results,
        (Rows{{std::to_string(ModeOfActivity(static_cast<Activity>(GetParam().menu))), speed}}))
        << "the speed shown was not in the history when the fanfare started";

    QApplication::processEvents();  // every change painted, as after the fanfare
    QWidget* window = child.w().frmType.get();
    EXPECT_EQ(seen.frame, OnScreen(window, child.Control("fraSpeed")))
        << "the \"Your Speed\" frame was not painted before the fanfare's wait";
    EXPECT_EQ(seen.ok, OnScreen(window, child.Control("cmdOK")))
        << "the OK button was not painted before the fanfare's wait";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayAResultEnds, ResultBeforeFanfare,
    testing::Values(Case{"CharacterDrillLine", 2,
                         [](ChildAtTheKeyboard& child) { child.TypeDrillLine({1}, 20'000); }},
                    Case{"WordDrillLine", 3,
                         [](ChildAtTheKeyboard& child) { child.TypeDrillLine({}, 20'000); }},
                    Case{"TimedAttemptEndedByEnter", 4,
                         [](ChildAtTheKeyboard& child) {
                             child.TimedAttempt("the cat sat", 6'000);
                         }},
                    Case{"TimedAttemptEndedByStop", 4,
                         [](ChildAtTheKeyboard& child) {
                             Type(child.Control("txtTime"), "on the mat");
                             child.Stop(2);
                         }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
