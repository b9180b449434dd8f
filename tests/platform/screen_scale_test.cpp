/*
 * Checks how the program's windows grow with the screen: which scale is chosen, how a window and
 * its controls follow it, which keys change it, and how the widget style keeps up. Places are
 * given in twips, 15 to a pixel at scale 1, and continue to be reported in those units at every
 * scale. The scale is one setting shared by the whole program, so changing it has no effect on an
 * existing window until FollowScreenScale is called, nor on the style until UseStyleForScreenScale
 * is. Tests that change it put it back to 1.
 */
#include "platform/screen_scale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/buttons.h"
#include "platform/check_box.h"
#include "platform/control.h"
#include "platform/drawing_area.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/scale_keys.h"
#include "platform/scaled_style.h"
#include "platform/surface.h"
#include "platform/text_box.h"
#include "platform/window.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::ScaleKey;

TEST(ScreenScale, FitsTheLargestQuarterStepInTheRoom) {
    struct Case {
        const char* name;
        double roomWidth;
        double roomHeight;
        double expected;
    };
    // 90 % of the work areas of common screens, for the main window's 631 x 446.
    const Case cases[] = {
        {"1024x768", 921.6, 691.2, 1.25},
        {"1920x1080", 1728, 972, 2.0},
        {"3840x2160", 3456, 1944, 4.0},
        {"offscreen 800x600", 720, 540, 1.0},
        {"smaller than the window", 300, 200, 1.0},
        {"exactly twice", 1262, 892, 2.0},
        {"a pixel short of twice", 1262, 891, 1.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tighter direction decides. For 1024x768, 921.6 / 631 is about 1.46 and 691.2 / 446
        // about 1.55, so the step is 1.25. One pixel short of twice, 891 / 446 is just under 2 and
        // drops to 1.75. Quarters are exact in binary, so plain equality is enough.
        EXPECT_EQ(platform::LargestFittingScale(631, 446, c.roomWidth, c.roomHeight), c.expected);
    }
}

TEST(ScreenScale, KeepsToQuarterStepsFromOneToFour) {
    struct Case {
        const char* name;
        double wanted;
        double expected;
    };
    // A wanted scale goes to the nearest quarter, not down: 2.13 x 4 = 8.52 rounds to 9, which is
    // 2.25. Large finite values are held at 4, while values that are no usable number fall back to
    // 1.
    const Case cases[] = {
        {"below one", 0.3, 1.0},
        {"a step", 2.25, 2.25},
        {"between steps", 2.13, 2.25},
        {"above four", 9.0, 4.0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 1.0},
        {"infinite", std::numeric_limits<double>::infinity(), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::ToScaleStep(c.wanted), c.expected);
    }
}

// A window with one control of each kind that draws by itself, built at scale 1.
struct ScaledWindow : testing::Test {
    // 9465 x 6690 twips are 631 x 446 pixels at scale 1, the size the full-screen test counts
    // with.
    ScaledWindow() : window({"Scaled", 9465, 6690, platform::colours::kDarkRed, ""}) {
        key = new platform::Button3D(&window, {"Q", 2, {"Arial", 14.25, true, false}, ""});
        platform::Place(*key, {600, 3000, 615, 615});
        frame = new platform::Frame(&window, {"Practice",
                                              platform::colours::kLightGrey,
                                              platform::colours::kBlack,
                                              {"MS Sans Serif", 8.25, true, false}});
        platform::Place(*frame, {4000, 120, 3000, 1800});
        display = new platform::DrawingArea(frame, {platform::colours::kWhite,
                                                    platform::colours::kBlack,
                                                    {"Courier New", 15.75, false, false}});
        platform::Place(*display, {120, 300, 2700, 1200});
        marker = new platform::Shape(display, {});
        platform::Place(*marker, {300, 0, 285, 405});
        line = new platform::Line(&window, 120, 2400, 3000, 2400, platform::colours::kBlack, 2);
        box = new platform::TextBox(&window, {});
        platform::Place(*box, {120, 4000, 3000, 1200});
        // The line is left out of this list and added separately in Geometries, always last, so
        // that lists taken before and after a change match index by index.
        controls = {key, frame, display, marker, box};
    }
    // Runs even when a test stops at a failed assertion, so the next test again builds its window
    // at scale 1.
    ~ScaledWindow() override { platform::SetScreenScale(1); }

    // The order matters: the window reads the shared scale when it is told to follow, so the new
    // value has to be set first.
    void Rescale(double scale) {
        platform::SetScreenScale(scale);
        window.FollowScreenScale();
    }
    std::vector<QRect> Geometries() const {
        std::vector<QRect> all;
        for (QWidget* c : controls) all.push_back(c->geometry());
        all.push_back(line->geometry());
        return all;
    }

    platform::Window window;
    // The pointers below do not own anything: each control is deleted by its parent widget, and
    // through it by the window.
    platform::Button3D* key;
    platform::Frame* frame;
    platform::DrawingArea* display;
    platform::Shape* marker;
    platform::Line* line;
    platform::TextBox* box;
    std::vector<QWidget*> controls;
};

TEST_F(ScaledWindow, GrowsEveryPlaceAndFontButReportsTheSameTwips) {
    const std::vector<QRect> before = Geometries();
    const QSize windowBefore = window.size();
    // Measured at scale 1, to be compared with the same measurements after growing.
    const int textWidth = display->TextWidth("Hello, world");
    const int textHeight = display->TextHeight("H");

    Rescale(2);

    EXPECT_EQ(window.size(), windowBefore * 2);
    const std::vector<QRect> after = Geometries();
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        // Rounding to whole pixels can put an edge one pixel off the doubled value. A width
        // depends on two edges, so it is allowed two.
        EXPECT_NEAR(after[i].x(), before[i].x() * 2, 1);
        EXPECT_NEAR(after[i].y(), before[i].y() * 2, 1);
        EXPECT_NEAR(after[i].width(), before[i].width() * 2, 2);
        EXPECT_NEAR(after[i].height(), before[i].height() * 2, 2);
    }
    EXPECT_EQ(platform::Placement(*key).left, 600);
    EXPECT_EQ(platform::Placement(*marker).width, 285);
    // The line runs from 120 to 3000 twips, so its width stays 2880 although it now covers twice
    // the pixels.
    EXPECT_EQ(line->property("twipWidth").toInt(), 2880);
    // The caption size is reported unscaled, as it was given. The widget fonts below hold the
    // scaled size: 8.25 x 2 = 16.5 and 15.75 x 2 = 31.5.
    EXPECT_DOUBLE_EQ(key->captionFontSize(), 14.25);
    EXPECT_DOUBLE_EQ(frame->font().pointSizeF(), 16.5);
    EXPECT_DOUBLE_EQ(display->font().pointSizeF(), 31.5);
    // What the activities measure by is the layout's own, whatever the scale.
    EXPECT_EQ(display->TextWidth("Hello, world"), textWidth);
    EXPECT_EQ(display->TextHeight("H"), textHeight);
}

TEST_F(ScaledWindow, ComesBackToTheSamePixelsWithoutDrift) {
    const std::vector<QRect> before = Geometries();
    // The round trip ends at 1. If each step started from the rounded pixels of the one before,
    // errors would stay: 41 pixels at 1.25 become 51, and 51 / 1.25 is 40.8. Places therefore have
    // to be worked out from the twips each time.
    for (double scale : {1.25, 3.75, 2.5, 4.0, 1.0}) Rescale(scale);
    EXPECT_EQ(Geometries(), before);
    EXPECT_DOUBLE_EQ(display->font().pointSizeF(), 15.75);
}

TEST_F(ScaledWindow, ControlsBuiltAtAScaleAreBuiltAsIfRescaled) {
    Rescale(1.5);
    // Given the same place and font as the existing key, so any difference between building at a
    // scale and growing into it shows up directly.
    auto* late = new platform::Button3D(&window, {"W", 2, {"Arial", 14.25, true, false}, ""});
    platform::Place(*late, {600, 3000, 615, 615});
    EXPECT_EQ(late->geometry(), key->geometry());
    EXPECT_EQ(late->font().pointSizeF(), key->font().pointSizeF());
    EXPECT_DOUBLE_EQ(late->captionFontSize(), 14.25);
}

TEST_F(ScaledWindow, KeepsItsCentreWhenItGrows) {
    // Where growing keeps it on the screen, so nothing needs to push it back.
    window.move(85, 77);
    ShowActive(window);
    const QPoint centre = window.frameGeometry().center();
    Rescale(1.25);
    // Sizes and positions are whole pixels, so halving an odd size can shift the centre by one in
    // each direction.
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST_F(ScaledWindow, FullScreenCentresTheLayoutAndComesBack) {
    ShowActive(window);
    const QRect normal = window.geometry();
    const QRect keyAt = key->geometry();
    window.SetFullScreen(true);
    // The window system may carry out the change later, so the test runs events until the size has
    // arrived before it measures.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.size() == platform::ScreenArea(window).size(); }, 2000));
    const QPoint origin = window.LayoutOrigin();
    // The layout keeps its 631 x 446 pixels and the spare room is split evenly: on an 800 x 600
    // screen the origin would be (169 / 2, 154 / 2), which is (84, 77) in whole pixels.
    EXPECT_EQ(origin, QPoint((window.width() - 631) / 2, (window.height() - 446) / 2));
    EXPECT_EQ(key->geometry(), keyAt.translated(origin));
    // The line starts at 120 / 15 = 8 and 2400 / 15 = 160; its widget begins 2 pixels further up
    // and left.
    EXPECT_EQ(line->geometry().topLeft(), QPoint(8 - 2, 160 - 2) + origin);
    // The origin is added only to the pixels. The reported place stays relative to the layout, so
    // code that places controls need not know about full screen.
    EXPECT_EQ(platform::Placement(*key).left, 600);
    // Inside a container nothing moves: only the window's own children stand off the margin.
    EXPECT_EQ(marker->pos(), QPoint(20, 0));

    window.SetFullScreen(false);
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_EQ(window.LayoutOrigin(), QPoint());
    // Position and size may come back in separate steps, so the wait is for the whole rectangle to
    // match.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == normal; }, 2000))
        << window.geometry().x() << "," << window.geometry().y();
    EXPECT_EQ(key->geometry(), keyAt);
}

TEST(ScaleKeys, KnowsTheParentsKeys) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        ScaleKey expected;
    };
    // With Ctrl held, Shift and the keypad make no difference, since many layouts need Shift to
    // reach plus. Alt rules a key out even together with Ctrl, and F11 counts only without Ctrl.
    const Case cases[] = {
        {"Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, ScaleKey::kLarger},
        {"Ctrl+equals", Qt::Key_Equal, Qt::ControlModifier, ScaleKey::kLarger},
        {"keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, ScaleKey::kLarger},
        {"Ctrl+minus", Qt::Key_Minus, Qt::ControlModifier, ScaleKey::kSmaller},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, ScaleKey::kFit},
        {"F11", Qt::Key_F11, Qt::NoModifier, ScaleKey::kFullScreen},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, ScaleKey::kLeaveFullScreen},
        {"plus alone is typed", Qt::Key_Plus, Qt::ShiftModifier, ScaleKey::kNone},
        {"zero alone is typed", Qt::Key_0, Qt::NoModifier, ScaleKey::kNone},
        {"Alt+plus", Qt::Key_Plus, Qt::AltModifier, ScaleKey::kNone},
        {"Ctrl+Alt+0", Qt::Key_0, Qt::ControlModifier | Qt::AltModifier, ScaleKey::kNone},
        {"Ctrl+F11", Qt::Key_F11, Qt::ControlModifier, ScaleKey::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(platform::ScaleKeyOf(event), c.expected);
    }
}

TEST(ScaleKeys, AreTakenBeforeTheProgramsControlsAndLeftToOtherWindows) {
    platform::Window window({"Keys", 6000, 4000, platform::colours::kLightGrey, ""});
    auto* display = new platform::DrawingArea(&window, {});
    platform::Place(*display, {0, 0, 3000, 3000});
    auto* box = new platform::TextBox(&window, {});
    platform::Place(*box, {3000, 0, 3000, 3000});
    std::vector<int> typed;
    // The three handlers write to one list, so a key that slips through to any of them is noticed.
    display->onKeyPress = [&](int code) { typed.push_back(code); };
    box->onKeyPress = [&](int& code) { typed.push_back(code); };
    window.onKeyPress = [&](int code) { typed.push_back(code); };
    std::vector<ScaleKey> seen;
    // Declared after the list it fills, so it is destroyed first and cannot call back into a list
    // that is gone.
    platform::ScaleKeyWatch watch([&](ScaleKey key) { seen.push_back(key); });
    ShowActive(window);

    // Three targets with three keys each make the nine keys expected below. Each target is tried
    // because each would otherwise handle typing in its own way.
    for (QWidget* target : std::vector<QWidget*>{display, box, &window}) {
        platform::Focus(*target);
        QTest::keyClick(target, Qt::Key_Escape);
        QTest::keyClick(target, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
    }
    // The message after the check is evaluated only on failure, when the list has at least one
    // entry, so front is valid there.
    EXPECT_TRUE(typed.empty()) << typed.front();
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(seen.size(), 9u);

    QWidget other;
    // A plain widget is not one of the program's windows, so the count has to stay at nine after
    // F11 is pressed in it.
    ShowActive(other);
    QTest::keyClick(&other, Qt::Key_F11);
    EXPECT_EQ(seen.size(), 9u);
}

}  // namespace

namespace {

TEST(ScaledStyle, GrowsTheStylesSizesInTheProgramsWindowsOnly) {
    // Starts from a known scale, as the style is shared by the whole application and may have been
    // set by an earlier test.
    platform::SetScreenScale(1);
    platform::UseStyleForScreenScale();
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    platform::Window window({"Style", 6000, 4000, platform::colours::kLightGrey, ""});
    auto* inside = new platform::CheckBox(&window, {});
    QWidget elsewhere;
    auto* outside = new QCheckBox(&elsewhere);
    // The style learns from the widget argument which window it is asked about; neither check box
    // has to be shown for that.
    const int square =
        QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, inside);
    ASSERT_EQ(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, outside),
              square);

    platform::SetScreenScale(2);
    platform::UseStyleForScreenScale();
    // Fetched again after the change, because setting an application style deletes the one before
    // it and an older pointer could dangle.
    const QStyle* scaled = QApplication::style();
    EXPECT_EQ(scaled->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, inside), 2 * square);
    EXPECT_EQ(scaled->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, outside), square);

    // Returns to the plain style, which both checks the way back and leaves later tests with
    // unscaled sizes.
    platform::SetScreenScale(1);
    platform::UseStyleForScreenScale();
    EXPECT_EQ(QApplication::style()->name(), "fusion");
}

}  // namespace
