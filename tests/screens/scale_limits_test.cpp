// Ctrl+plus on real screens stops at the largest quarter step at which the main window fits
// the work area, and a size chosen on one screen is not carried to a screen of another size:
// it neither shrinks the program on a larger screen nor runs it off a smaller one.
#include <gtest/gtest.h>

#include <QTest>
#include <ostream>
#include <string>

#include "app/operations/preferences.h"
#include "platform/screen_scale.h"
#include "tests/screens/on_screen.h"
#include "tests/support/kept_preferences.h"

namespace {

struct Screen {
    const char* name;
    int width;
    int height;
    double largest;    // the largest quarter step of 631 x 446 inside the whole work area
    const char* kept;  // as the preferences keep it
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

const Screen kScreens[] = {
    {"xga_1024x768", 1024, 768, 1.5, "1.5"},
    {"full_hd_1920x1080", 1920, 1080, 2.25, "2.25"},
    {"uhd_3840x2160", 3840, 2160, 4.0, "4"},
};

struct CtrlPlusOnEachScreen : testing::TestWithParam<Screen> {};

TEST_P(CtrlPlusOnEachScreen, StopsAtTheLargestStepThatFits) {
    const Screen& screen = GetParam();
    OnScreen run(screen.width, screen.height);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.PastAboutBox());
    for (int i = 0; i < 16; ++i) run.Press(run.Main(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(platform::ScreenScale(), screen.largest);
    EXPECT_TRUE(run.WorkArea().contains(run.Main()->frameGeometry()))
        << run.Main()->frameGeometry().y();
    EXPECT_TRUE(run.WorkArea().contains(
        Find(run.Main(), "cmdExit")->geometry().translated(run.Main()->geometry().topLeft())))
        << "Exit is on the screen";
    EXPECT_EQ(GetPreference(KeptPreferences(run.Folder().path()), kWindowScale), screen.kept);
}

INSTANTIATE_TEST_SUITE_P(Screens, CtrlPlusOnEachScreen, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// A choice made on a Full HD screen, as that run kept it.
std::string ChoiceMadeOnFullHd(const char* scale) {
    return std::string("window-scale=") + scale + "\nwindow-scale-screen=1920x1080\n";
}

TEST(ARememberedSize, HoldsOnTheScreenItWasChosenOnOnly) {
    struct Case {
        const char* name;
        int width;
        int height;
        const char* chosen;
        double expected;
    } cases[] = {
        {"the same screen", 1920, 1080, "1.5", 1.5},
        {"a larger screen: the fit, not smaller", 3840, 2160, "1.5", 4.0},
        {"a smaller screen: the fit, not off it", 1024, 768, "2.25", 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnScreen run(c.width, c.height);
        run.Folder().Write(kPreferencesFile, ChoiceMadeOnFullHd(c.chosen));
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(platform::ScreenScale(), c.expected);
        ASSERT_TRUE(run.PastAboutBox());
        EXPECT_TRUE(run.WorkArea().contains(run.Main()->frameGeometry()));
    }
}

TEST(ARememberedSize, ChosenOnOneScreenIsKeptWithIt) {
    OnScreen run(1920, 1080);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.PastAboutBox());
    run.Press(run.Main(), Qt::Key_Minus, Qt::ControlModifier);
    const Preferences kept = KeptPreferences(run.Folder().path());
    EXPECT_EQ(GetPreference(kept, kWindowScale), "1.75");
    EXPECT_EQ(GetPreference(kept, kWindowScaleScreen), "1920x1080");
    run.Press(run.Main(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(HasPreference(KeptPreferences(run.Folder().path()), kWindowScaleScreen.name));
}

}  // namespace
