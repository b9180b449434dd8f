// "Clearer keys": off by default, where the lit key keeps the described look; chosen in the
// grown-ups' part of the progress window, where the lit key and its Shift key stand out from
// the others by a contrast of at least 4.5 : 1, measured on the keyboard's rendered pixels.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTest>

#include "keyboard/clearer_keys.h"
#include "keyboard/onscreen_keyboard.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/support/colour_vision.h"
#include "tests/support/kept_preferences.h"
#include "tests/support/running_program.h"

namespace {

constexpr int kCharacterDrill = 2;
constexpr int kLetterF = 79;
constexpr int kLetterJ = 85;

// GoogleTest builds a new fixture for each test, so each one has its own program and a choice made
// in one does not reach the next.
struct ClearerKeys : testing::Test {
    RunningProgram run;

    void StartDrill() {
        run.ClickOn("cmdMenu(" + std::to_string(kCharacterDrill) + ")");
        run.ClickOn("cmdOK");
    }

    // A point of the key's face clear of its caption and inside its border, on the keyboard
    // as the window draws it.
    QColor Face(int index) {
        // Grabs the whole keyboard and maps the key's point into it, so the colour is the one
        // shown in place, with whatever the keyboard paints around or over the key.
        QWidget* keys = run.Control("picKeys");
        const QImage image = keys->grab().toImage();
        QWidget* key = run.Key(index);
        const QPoint inside = key->mapTo(keys, QPoint(key->width() / 5, key->height() / 2));
        // The grabbed image is in device pixels while widget points are logical: at a ratio of 2,
        // the point (10, 20) is read at (20, 40).
        return image.pixelColor(inside * image.devicePixelRatio());
    }

    // Reads one pixel in from the key's left side, halfway down, where Face would already be past
    // the border.
    QColor Edge(int index) {
        QWidget* keys = run.Control("picKeys");
        const QImage image = keys->grab().toImage();
        QWidget* key = run.Key(index);
        const QPoint edge = key->mapTo(keys, QPoint(1, key->height() / 2));
        return image.pixelColor(edge * image.devicePixelRatio());
    }

    // Sets the preference directly, without the progress window; the last test covers the tick
    // box.
    void Choose(bool on) { SetPreference(run.w().settings.preferences, kClearerKeys, on); }

    // Passes over the Shift keys, since a capital lights one of them beside its own key. Gives 0
    // when no character key is lit, so callers check for that before measuring.
    int LitCharacterKey() {
        for (int index : run.LitKeys()) {
            if (index != key::kLeftShiftButton && index != key::kRightShiftButton) return index;
        }
        return 0;
    }
};

TEST_F(ClearerKeys, AreOffByDefaultAndTheLitKeyLooksAsDescribed) {
    ASSERT_TRUE(run.Started());
    StartDrill();
    const int lit = LitCharacterKey();
    ASSERT_NE(lit, 0);
    // The key compared with must be an unlit one: when J is lit this takes F, otherwise J.
    const int other = lit == kLetterJ ? kLetterF : kLetterJ;
    EXPECT_EQ(Face(lit), Face(other)) << "only the caption shows the key to press";
    EXPECT_EQ(Face(lit), QColor(192, 192, 192));
}

TEST_F(ClearerKeys, MakeTheLitKeyAndItsShiftStandOutByAtLeastFourAndAHalfToOne) {
    ASSERT_TRUE(run.Started());
    // Chosen before the drill starts, so its first lit key is already drawn in the clearer look.
    Choose(true);
    StartDrill();
    const int lit = LitCharacterKey();
    ASSERT_NE(lit, 0);
    const int other = lit == kLetterJ ? kLetterF : kLetterJ;
    // The contrast has to hold for each simulated kind of colour vision, so both colours are
    // converted before they are compared.
    for (Vision vision : kEveryVision) {
        SCOPED_TRACE(VisionName(vision));
        const QColor litFace = SimulateVision(Face(lit), vision);
        EXPECT_GE(ContrastRatio(litFace, SimulateVision(Face(other), vision)), 4.5);
        EXPECT_GE(ContrastRatio(litFace, SimulateVision(QColor(255, 255, 0), vision)), 4.5)
            << "the yellow caption reads on the strong face";
    }
    EXPECT_LT(RelativeLuminance(Edge(lit)), 0.02) << "a thick dark border";

    HighlightKey(run.w(), 'J');  // a capital of the right hand takes the left Shift
    EXPECT_GE(ContrastRatio(Face(key::kLeftShiftButton), Face(key::kRightShiftButton)), 4.5);

    UnhighlightKey(run.w(), 'J');
    EXPECT_EQ(Face(key::kLeftShiftButton), QColor(192, 192, 192)) << "back to normal when unlit";
    run.Press(run.w().input.expectedKey);
    // The drill may ask for the same key twice running. It then stays lit, and its face says
    // nothing about the return to normal.
    if (LitCharacterKey() != lit) {
        EXPECT_EQ(Face(lit), QColor(192, 192, 192)) << "the typed key returns to the plain face";
    }
}

TEST_F(ClearerKeys, AreChosenInTheGrownUpsPartAndRemembered) {
    ASSERT_TRUE(run.Started());
    run.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window()));
    OpenProgressWindow(run.w());
    progress::ProgressWindow* progress = ProgressWindowOf(run.w());
    ASSERT_NE(progress, nullptr);
    auto* box = progress->window()->findChild<QCheckBox*>("clearerKeys");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Clearer keys");
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    // Checked twice: first in the running program's settings, then as kept in the run's folder,
    // which is what the restart depends on.
    EXPECT_TRUE(GetPreference(run.w().settings.preferences, kClearerKeys));
    EXPECT_TRUE(GetPreference(KeptPreferences(run.folder().path()), kClearerKeys));
    // The window and box found above belong to the first run, so nothing after this uses them.
    run.Restart();
    ASSERT_TRUE(run.Started());
    StartDrill();
    // Plain grey 192 has a WCAG relative luminance of about 0.53, against which even white reaches
    // only about 1.8 : 1. A face that passes must therefore be dark, about 0.08 or less.
    EXPECT_GE(ContrastRatio(Face(LitCharacterKey()), QColor(192, 192, 192)), 4.5)
        << "the next run shows clearer keys";
}

}  // namespace
