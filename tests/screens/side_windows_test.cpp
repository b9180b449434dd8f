// The help and progress windows on real screens at the program's scale 1, 2 and 4: their
// size and text grow with it (the progress window's only as far as the work area holds it),
// they open centred over the main window (or as near as the work area allows), always inside
// the work area, and Escape closes them. A change of scale while they are open takes them
// along.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/screen_scale.h"
#include "platform/side_window.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/screens/on_screen.h"
#include "tests/support/controls.h"

namespace {

struct Case {
    const char* name;
    int width;
    int height;
    double scale;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case kCases[] = {
    {"xga_1024x768_at_1", 1024, 768, 1},       {"xga_1024x768_at_2", 1024, 768, 2},
    {"xga_1024x768_at_4", 1024, 768, 4},       {"full_hd_1920x1080_at_1", 1920, 1080, 1},
    {"full_hd_1920x1080_at_2", 1920, 1080, 2}, {"full_hd_1920x1080_at_4", 1920, 1080, 4},
    {"uhd_3840x2160_at_1", 3840, 2160, 1},     {"uhd_3840x2160_at_2", 3840, 2160, 2},
    {"uhd_3840x2160_at_4", 3840, 2160, 4},
};

// Inside the work area, and centred over the main window wherever the work area leaves room.
void ExpectPlacedOver(const QWidget* window, const QWidget* main, const QRect& work) {
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(work.contains(frame))
        << window->objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height();
    const QPoint centre = main->frameGeometry().center();
    const int x =
        std::clamp(centre.x(), work.left() + frame.width() / 2, work.right() - frame.width() / 2);
    const int y =
        std::clamp(centre.y(), work.top() + frame.height() / 2, work.bottom() - frame.height() / 2);
    EXPECT_NEAR(frame.center().x(), x, 2);
    EXPECT_NEAR(frame.center().y(), y, 2);
}

// The size asked for at the scale, or the work area's where that is smaller.
void ExpectSize(const QWidget* window, QSize atOne, double scale, const QRect& work) {
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize room = work.size() - frameExtra;
    EXPECT_NEAR(window->width(), std::min<double>(atOne.width() * scale, room.width()), 1);
    EXPECT_NEAR(window->height(), std::min<double>(atOne.height() * scale, room.height()), 1);
}

bool Closes(OnScreen& run, QWidget* window) {
    run.Press(window, Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !window->isVisible(); }, 3000);
}

struct SideWindows : testing::TestWithParam<Case> {};

TEST_P(SideWindows, HelpOpensAtTheScaleOverTheMainWindowAndEscapeClosesIt) {
    const Case& c = GetParam();
    OnScreen run(c.width, c.height);
    ASSERT_TRUE(run.Start({c.scale, false}));
    ASSERT_TRUE(run.PastAboutBox());
    ASSERT_EQ(platform::ScreenScale(), c.scale);
    const double textPoints = QApplication::font().pointSizeF();

    Click(Find(run.Main(), "cmdHelp(0)"));
    QWidget* help = run.W().helpViewer->window();
    ASSERT_TRUE(WaitUntilShown(help));
    ExpectSize(help, {640, 520}, c.scale, run.WorkArea());
    ExpectPlacedOver(help, run.Main(), run.WorkArea());
    auto* text = help->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), textPoints * c.scale);
    EXPECT_DOUBLE_EQ(text->document()->defaultFont().pointSizeF(), textPoints * c.scale);
    auto* link = static_cast<QPushButton*>(Find(help, "progressLink"));
    EXPECT_DOUBLE_EQ(link->font().pointSizeF(), textPoints * c.scale);
    EXPECT_TRUE(Closes(run, help)) << "Escape left the help open";
}

TEST_P(SideWindows, ProgressOpensAtTheScaleOverTheMainWindowAndEscapeClosesIt) {
    const Case& c = GetParam();
    OnScreen run(c.width, c.height);
    ASSERT_TRUE(run.Start({c.scale, false}));
    ASSERT_TRUE(run.PastAboutBox());
    const double textPoints = QApplication::font().pointSizeF();

    OpenProgressWindow(run.W());
    QWidget* window = ProgressWindowOf(run.W())->window();
    ASSERT_TRUE(WaitUntilShown(window));
    ExpectPlacedOver(window, run.Main(), run.WorkArea());
    const double scale = platform::SideWindowScale(*window);
    // At the program's scale where the work area holds the window's content, else the
    // largest step below that does.
    if (c.scale <= 2 || c.width >= 3840) {
        EXPECT_EQ(scale, c.scale);
    } else {
        EXPECT_GE(scale, 2.0);
        EXPECT_LT(scale, c.scale);
    }
    EXPECT_DOUBLE_EQ(Find(window, "progressTitle")->font().pointSizeF(), 20 * scale);
    EXPECT_DOUBLE_EQ(Find(window, "practiseSentence")->font().pointSizeF(), 13 * scale);
    EXPECT_DOUBLE_EQ(Find(window, "savePdf")->font().pointSizeF(), textPoints * scale);
    EXPECT_DOUBLE_EQ(Find(window, "keySoundsOn")->font().pointSizeF(), textPoints * scale);
    // The pictures get their room at the scale where the work area has it.
    QWidget* chart = Find(window, "speedChart");
    const QRect work = run.WorkArea();
    if (window->height() < work.height() - 40) {
        EXPECT_GE(chart->width(), std::lround(720 * scale) - 1);
        EXPECT_GE(chart->height(), std::lround(250 * scale) - 1);
    }
    EXPECT_TRUE(Closes(run, window)) << "Escape left the progress window open";
}

INSTANTIATE_TEST_SUITE_P(Scales, SideWindows, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SideWindowsOnFullHd, FollowTheCtrlKeysWhileOpen) {
    OnScreen run(1920, 1080);
    ASSERT_TRUE(run.Start({1, false}));
    ASSERT_TRUE(run.PastAboutBox());
    Click(Find(run.Main(), "cmdHelp(0)"));
    QWidget* help = run.W().helpViewer->window();
    ASSERT_TRUE(WaitUntilShown(help));
    const double textPoints = help->findChild<QTextBrowser*>()->font().pointSizeF();

    run.Main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.Main()));
    run.Press(run.Main(), Qt::Key_Equal, Qt::ControlModifier);
    run.Press(run.Main(), Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(platform::ScreenScale(), 1.5);
    EXPECT_DOUBLE_EQ(help->findChild<QTextBrowser*>()->font().pointSizeF(), textPoints * 1.5);
    EXPECT_NEAR(help->width(), 640 * 1.5, 1);
    EXPECT_TRUE(run.WorkArea().contains(help->frameGeometry()));
}

}  // namespace
