// The program on real screens of three sizes, each under its own Xvfb: the scale it chooses,
// where its windows stand, full screen and back, and the parent's keys with their limits and
// the choice remembered from one run to the next.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>
#include <ostream>

#include "app/startup.h"
#include "platform/screen_scale.h"
#include "platform/window.h"
#include "tests/screens/on_screen.h"
#include "tests/screens/screen_session.h"
#include "tests/support/controls.h"
#include "tests/support/kept_preferences.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"

namespace {

// The layout's outer sizes at scale 1, in pixels.
constexpr QSize kMainAtOne(631, 446);
constexpr QSize kAboutAtOne(469, 333);
// The main form's background colour, looked for near two corners of the full screen, where the
// layout itself doesn't reach.
const QColor kMainBack(192, 0, 0);

struct Screen {
    const char* name;
    int width;
    int height;
    double fit;         // the largest quarter step inside 90 % of the work area
    double fullScreen;  // the largest inside the whole screen
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Screen;
// a failing parameter is then printed by name instead of as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// With a work area of 1024 x 768, 90 % is 921.6 x 691.2: a step of 1.25 makes the main window
// about 789 x 558, while 1.5 would be 946.5 wide. Against the whole screen 1.5 does fit. On the
// largest screen 4.25 would fit as well (1895.5 of 1944 high), so the 4.0 there expects an upper
// limit on the scale, not a lack of room.
const Screen kScreens[] = {
    {"xga_1024x768", 1024, 768, 1.25, 1.5},
    {"full_hd_1920x1080", 1920, 1080, 2.0, 2.25},
    {"uhd_3840x2160", 3840, 2160, 4.0, 4.0},
};

// Halves round away from zero: 446 at 1.25 is 557.5 and becomes 558.
QSize Scaled(QSize size, double scale) {
    return {static_cast<int>(std::lround(size.width() * scale)),
            static_cast<int>(std::lround(size.height() * scale))};
}

// One pixel of tolerance lets the program round a half the other way, 557 instead of 558.
void ExpectSize(const QWidget* window, QSize atOne, double scale) {
    const QSize wanted = Scaled(atOne, scale);
    EXPECT_NEAR(window->width(), wanted.width(), 1) << window->objectName().toStdString();
    EXPECT_NEAR(window->height(), wanted.height(), 1) << window->objectName().toStdString();
}

// Measures the frame, so any title bar and border count as part of the window. QRect::center()
// rounds to whole pixels, hence the tolerance of one.
void ExpectCentredIn(const QWidget* window, const QRect& area) {
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << window->objectName().toStdString();
    EXPECT_NEAR(frame.center().x(), area.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), area.center().y(), 1);
}

struct OnEachScreen : testing::TestWithParam<Screen> {};

TEST_P(OnEachScreen, OpensAtTheLargestStepThatFitsCentredInTheWorkArea) {
    const Screen& screen = GetParam();
    OnScreen run(screen.width, screen.height);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(platform::ScreenScale(), screen.fit);
    ExpectSize(run.About(), kAboutAtOne, screen.fit);
    ExpectCentredIn(run.About(), run.WorkArea());

    ASSERT_TRUE(run.PastAboutBox());
    ExpectSize(run.Main(), kMainAtOne, screen.fit);
    ExpectCentredIn(run.Main(), run.WorkArea());
    // The controls are placed by their twips, which read back as the layout gave them.
    QWidget* key = Find(run.Main(), "cmdKey(76)");
    // 1560 twips at 15 to the pixel are 104 pixels at scale 1, so the key stands at 130 at 1.25
    // and at 416 at 4.0. The twips must read the same at any scale.
    EXPECT_EQ(TwipProperty(key, "twipLeft"), 1560);
    EXPECT_NEAR(key->x(), 1560 * screen.fit / 15, 1);

    Click(Find(run.Main(), "Command1"));  // Info? shows the About box again, at the same scale
    ASSERT_TRUE(WaitUntilShown(run.About()));
    ExpectSize(run.About(), kAboutAtOne, screen.fit);
}

TEST_P(OnEachScreen, FullScreenCentresTheLayoutAndF11OrEscapeComesBack) {
    const Screen& screen = GetParam();
    OnScreen run(screen.width, screen.height);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.PastAboutBox());
    const QRect normal = run.Main()->frameGeometry();

    // Both rounds enter with F11 and differ in the key that leaves. The second round also proves
    // that the first left a window that can go full screen again.
    for (Qt::Key back : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(back == Qt::Key_F11 ? "F11" : "Escape");
        run.Press(run.Main(), Qt::Key_F11);
        const QSize whole(screen.width, screen.height);
        // The window system resizes the window in its own time, so the size is polled; checking
        // straight after the key press could still see the old one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.Main()->size() == whole; }, 3000));
        EXPECT_EQ(platform::ScreenScale(), screen.fullScreen);
        // At 1024 x 768 and 1.5 the layout is 947 x 669, which puts its origin at (38, 49).
        const QSize layout = Scaled(kMainAtOne, screen.fullScreen);
        const QPoint origin = run.Main()->LayoutOrigin();
        EXPECT_NEAR(origin.x(), (screen.width - layout.width()) / 2, 1);
        EXPECT_NEAR(origin.y(), (screen.height - layout.height()) / 2, 1);
        const QImage shown = run.Main()->grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(1, 1)), kMainBack);
        EXPECT_EQ(QColor(shown.pixel(screen.width - 2, screen.height - 2)), kMainBack);
        QWidget* strip = Find(run.Main(), "fraHelp");
        // The strip's position counts from the window's corner, so the centring offset is added to
        // its scaled twips.
        EXPECT_NEAR(strip->x(),
                    origin.x() + TwipProperty(strip, "twipLeft") * screen.fullScreen / 15, 1);
        EXPECT_NEAR(strip->y(),
                    origin.y() + TwipProperty(strip, "twipTop") * screen.fullScreen / 15, 1);

        run.Press(run.Main(), back);
        // No tolerance here: coming back must restore the very frame noted before the loop, so a
        // drift of one pixel per round would fail.
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.Main()->frameGeometry() == normal; }, 3000))
            << run.Main()->frameGeometry().x() << "," << run.Main()->frameGeometry().y();
        EXPECT_EQ(platform::ScreenScale(), screen.fit);
        EXPECT_EQ(run.Main()->LayoutOrigin(), QPoint());
    }
}

// The screen's name becomes the end of the test's name, so it must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, OnEachScreen, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OnFullHd, TheCtrlKeysStepByQuartersWithinTheLimitsAndAreRemembered) {
    OnScreen run(1920, 1080);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.PastAboutBox());
    const QPoint centre = run.Main()->frameGeometry().center();
    const auto remembered = [&] {
        return GetPreference(KeptPreferences(run.Folder().path()), kWindowScale);
    };

    // Plus with Shift and, below, Equal without it must both enlarge, since many keyboards have
    // the two signs on one key.
    run.Press(run.Main(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform::ScreenScale(), 2.25);
    ExpectSize(run.Main(), kMainAtOne, 2.25);
    ExpectSize(run.About(), kAboutAtOne, 2.25);
    EXPECT_EQ(remembered(), "2.25");
    // A further step to 2.5 would need 1115 pixels of height, more than the screen's 1080, so
    // these presses must change nothing.
    for (int i = 0; i < 10; ++i) run.Press(run.Main(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(platform::ScreenScale(), 2.25) << "the largest step the work area holds";
    EXPECT_LE((run.Main()->frameGeometry().center() - centre).manhattanLength(), 2);
    // Five presses lead from 2.25 down to 1.0; the other ten push against the lower limit.
    for (int i = 0; i < 15; ++i) run.Press(run.Main(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(platform::ScreenScale(), 1.0);
    ExpectSize(run.Main(), kMainAtOne, 1.0);
    EXPECT_LE((run.Main()->frameGeometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(remembered(), "1");
    // The settings file is never touched: its five values are the description's.
    EXPECT_EQ(run.Folder().Read("plinkety.ini"), ShippedFile("plinkety.ini"));

    // The restart keeps the folder, and with it the preferences the first run wrote.
    run.Restart();
    EXPECT_EQ(platform::ScreenScale(), 1.0);  // the choice of the last run
    ASSERT_TRUE(run.PastAboutBox());
    run.Press(run.Main(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(platform::ScreenScale(), 2.0);  // the fit again, and nothing remembered
    ExpectCentredIn(run.Main(), run.WorkArea());
    EXPECT_EQ(remembered(), "") << "nothing remembered";
}

TEST(OnFullHd, TheCommandLineScaleAndFullScreenWinOverTheFit) {
    OnScreen run(1920, 1080);
    ASSERT_TRUE(run.Start({1.5, false}));
    EXPECT_EQ(platform::ScreenScale(), 1.5);
    ExpectSize(run.About(), kAboutAtOne, 1.5);
    EXPECT_FALSE(std::filesystem::exists(run.Folder().File(kPreferencesFile)));

    // A scale of 0 asks for none, so the fit decides; the 1.5 of the run before must not come
    // back.
    run.Restart({0, true});
    EXPECT_EQ(platform::ScreenScale(), 2.0);  // the About box is never full screen
    ASSERT_TRUE(run.PastAboutBox());
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.Main()->size() == QSize(1920, 1080); }, 3000));
    EXPECT_EQ(platform::ScreenScale(), 2.25);
    run.Press(run.Main(), Qt::Key_Escape);
    // Leaving full screen returns to the fit of 2.0, and the scale is polled because the change
    // may come after the key press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform::ScreenScale() == 2.0; }, 3000));
    ExpectSize(run.Main(), kMainAtOne, 2.0);
}

}  // namespace
