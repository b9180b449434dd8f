// The window scale on the offscreen screen, which is small, so a run starts at the layout's
// own size: the remembered choice and what a damaged one means, the parent's keys that never
// reach an activity, and a drill line typed at twice the size that lights, echoes and draws
// as at the layout's own size.
#include "app/operations/window_scale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <charconv>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "drills/program_chance.h"
#include "platform/screen_scale.h"
#include "tests/support/kept_preferences.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"
#include "tests/support/scratch_install.h"
#include "tests/support/sound_log.h"

namespace {

constexpr const char* kHomeRowOnly = "1,0,0,0,0\r\n";

void PressScaleKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(target, key, modifiers);
}

// Starts the run again at `scale`, as a choice remembered from an earlier version (with no
// screen recorded) gives it: Ctrl+plus stops where the test screen is full, long before 2.
void StartAtRememberedScale(RunningProgram& run, double scale) {
    if (scale == 1.0) return;
    char text[16] = {};
    std::to_chars(text, text + sizeof(text), scale);
    run.folder().Write(kPreferencesFile, std::string("window-scale=") + text + "\n");
    run.Restart();
}

// The parent's keys, each as a keyboard sends it.
struct ScaleKeyPress {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const ScaleKeyPress kScaleKeys[] = {
    {"Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+minus", Qt::Key_Minus, Qt::ControlModifier},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier},
    {"F11", Qt::Key_F11, Qt::NoModifier},
    {"F11 back", Qt::Key_F11, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
};

TEST(WindowScale, OffscreenRunsStartAtTheLayoutsOwnSize) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(platform::ScreenScale(), 1.0);
    EXPECT_EQ(run.window()->size(), QSize(631, 446));
    EXPECT_EQ(run.program().about->frmAbout->size(), QSize(469, 333));
}

TEST(WindowScale, ARememberedChoiceIsUsedAndADamagedOneMeansTheFit) {
    struct Case {
        const char* name;
        std::string contents;
        double expected;
    };
    const Case cases[] = {
        {"a step", "2.5\n", 2.5},
        {"CR LF", "1.75\r\n", 1.75},
        {"no line end", "3", 3.0},
        {"between steps", "1.3\n", 1.25},
        {"empty", "", 1.0},
        {"a word", "large\n", 1.0},
        {"above four", "9\n", 1.0},
        {"below one", "0.5\n", 1.0},
        {"not a number", "nan\n", 1.0},
        {"trailing words", "2 please\n", 1.0},
        {"a long line", std::string(100000, '2'), 1.0},
        {"binary", std::string("\0\xff\x02", 3), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.Write(kEarlierScaleFile, c.contents);
        auto program = StartProgram(folder.path());
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(platform::ScreenScale(), c.expected);
        program.reset();
        EXPECT_EQ(platform::ScreenScale(), 1.0) << "a run leaves no scale to the next";
    }
    ProgramFolder folder;
    std::filesystem::create_directory(folder.File(kEarlierScaleFile));
    auto program = StartProgram(folder.path());
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(platform::ScreenScale(), 1.0) << "a folder in the file's place";
    // The choice that cannot be kept still holds for this run, and the folder is left alone.
    QWidget* about = program->about->frmAbout.get();
    QTest::keyClick(about, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(platform::ScreenScale(), 1.25);
    QTest::keyClick(about, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(platform::ScreenScale(), 1.0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.File(kEarlierScaleFile)));
}

// The choice the file of its own kept before the preferences did is not lost: it holds until
// the preferences hold one, and the first choice kept there removes the old file.
TEST(WindowScale, TheChoiceOfTheEarlierFileHoldsUntilThePreferencesKeepOne) {
    struct Case {
        const char* name;
        const char* preferences;  // nullptr: no preferences file
        double expected;
    };
    const Case cases[] = {
        {"no preferences yet", nullptr, 1.75},
        {"preferences without a choice", "key-sounds=0\n", 1.75},
        {"a choice in the preferences", "window-scale=2.5\n", 2.5},
        {"a damaged choice in the preferences", "window-scale=huge\n", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.Write(kEarlierScaleFile, "1.75\n");
        if (c.preferences != nullptr) folder.Write(kPreferencesFile, c.preferences);
        auto program = StartProgram(folder.path());
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(platform::ScreenScale(), c.expected);
    }
    ProgramFolder folder;
    folder.Write(kEarlierScaleFile, "1.75\n");
    folder.Write(kPreferencesFile, "key-sounds=0\n");
    {
        auto program = StartProgram(folder.path());
        ASSERT_NE(program, nullptr);
        // Down, as the test screen (800 x 600) has no room for a larger window.
        PressScaleKey(program->about->frmAbout.get(), Qt::Key_Minus, Qt::ControlModifier, 2);
        EXPECT_EQ(platform::ScreenScale(), 1.25);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File(kEarlierScaleFile)));
    const Preferences kept = KeptPreferences(folder.path());
    EXPECT_EQ(GetPreference(kept, kWindowScale), "1.25");
    EXPECT_FALSE(GetPreference(kept, kKeySoundsOn)) << "the other preferences stay";
    auto again = StartProgram(folder.path());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(platform::ScreenScale(), 1.25);
    QTest::keyClick(again->about->frmAbout.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(HasPreference(KeptPreferences(folder.path()), kWindowScale.name));
}

// Installed, the choice goes in the user's config folder, which no Exit may have made yet.
TEST(WindowScale, AnInstalledRunRemembersTheChoiceBeforeItsFirstExit) {
    ScratchInstall install;
    ASSERT_FALSE(std::filesystem::exists(install.UserConfig()));
    {
        auto program = StartProgram(install.Bin());
        ASSERT_NE(program, nullptr);
        QTest::keyClick(program->about->frmAbout.get(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(platform::ScreenScale(), 1.25);
    }
    EXPECT_EQ(GetPreference(KeptPreferences(install.UserConfig()), kWindowScale), "1.25");
    auto again = StartProgram(install.Bin());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(platform::ScreenScale(), 1.25);
}

TEST(WindowScale, TheParentsKeysChangeNoStepOfADrillLine) {
    SoundLog sounds;
    RunningProgram run(kHomeRowOnly);
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    QWidget* typing = run.Focused();
    const QString printed = Printed(run.Control("picDisplay"));
    const std::set<int> lit = run.LitKeys();
    const int expected = w.input.expectedKey;

    for (const ScaleKeyPress& press : kScaleKeys) {
        SCOPED_TRACE(press.name);
        PressScaleKey(run.Focused(), press.key, press.modifiers);
        EXPECT_EQ(Printed(run.Control("picDisplay")), printed);
        EXPECT_EQ(w.drill.drillPos, 0);
        EXPECT_EQ(w.input.expectedKey, expected);
        EXPECT_EQ(run.LitKeys(), lit);
        EXPECT_EQ(run.Focused(), typing);
        EXPECT_TRUE(sounds.played().empty()) << sounds.Names().front();
    }
    Type(run.Focused(), std::string(1, static_cast<char>(expected)));
    EXPECT_EQ(w.drill.drillPos, 1) << "typing goes on as before";
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{"ding"});
}

TEST(WindowScale, TheParentsKeysAreNotTypedIntoTheTimedDrill) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    run.ClickOn("cmdMenu(4)");
    QWidget* box = run.Control("txtTime");
    ASSERT_EQ(run.Focused(), box);
    Type(box, "ab");
    for (const ScaleKeyPress& press : kScaleKeys) {
        SCOPED_TRACE(press.name);
        PressScaleKey(box, press.key, press.modifiers);
        EXPECT_EQ(box->property("text").toString(), "ab");
        EXPECT_EQ(run.w().timed.timedRunning, 1);
    }
    Type(box, "c");
    EXPECT_EQ(box->property("text").toString(), "abc");
}

// What a few key presses into a drill line leave, at one scale, with the ink of the display
// and the keyboard as they were painted.
struct DrillRecord {
    QString printed;
    int markerLeft = 0;
    int arrowTop = 0;
    std::set<int> lit;
    std::vector<std::string> sounds;
    std::vector<QRect> keys;  // each key's place in picKeys, pixels
    std::vector<QRect> inks;  // each key's caption ink, relative to the key
    QRect arrowInk;           // relative to the picKeys area
    QRect echoInk;            // the echo line's ink in picDisplay
};

bool Inked(QRgb pixel, QRgb back) {
    return std::abs(qRed(pixel) - qRed(back)) + std::abs(qGreen(pixel) - qGreen(back)) +
               std::abs(qBlue(pixel) - qBlue(back)) >
           200;
}

// The box of the pixels that differ clearly from `back` inside `area`.
QRect InkBox(const QImage& image, const QRect& area, QRgb back) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Inked(image.pixel(x, y), back)) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

DrillRecord TypeADrillLineAt(double scale) {
    DrillRecord record;
    SoundLog sounds;
    RunningProgram run(kHomeRowOnly);
    if (!run.Started()) return record;
    StartAtRememberedScale(run, scale);
    MainWindow& w = run.w();
    EXPECT_EQ(platform::ScreenScale(), scale);
    run.ClickOn("cmdMenu(2)");
    SeedRandom(20260101);  // the same line at both scales
    run.ClickOn("cmdOK");
    for (int i = 0; i < 3; ++i) {
        Type(run.Focused(), std::string(1, static_cast<char>(w.input.expectedKey)));
    }
    record.printed = Printed(run.Control("picDisplay"));
    record.markerLeft = TwipProperty(run.Control("shpChar"), "twipLeft");
    record.arrowTop = TwipProperty(run.Control("imgArrow"), "twipTop");
    record.lit = run.LitKeys();
    record.sounds = sounds.Names();

    QWidget* keyboard = run.Control("picKeys");
    const QImage keys = keyboard->grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb face = qRgb(192, 192, 192);
    const int inset = platform::ScaledPixels(1 + 4 + 1);  // edge, bevel, edge
    for (int index = 52; index <= 99; ++index) {
        const QRect key = run.Key(index)->geometry();
        record.keys.push_back(key);
        const QRect content = key.adjusted(inset, inset, -inset, -inset);
        record.inks.push_back(InkBox(keys, content, face).translated(-key.topLeft()));
    }
    record.arrowInk = InkBox(keys, run.Control("imgArrow")->geometry(), blue);
    QWidget* display = run.Control("picDisplay");
    const QImage page = display->grab().toImage();
    const int echoTop = platform::TwipsToPixels(w.drill.drillY);
    const QRect echoRow(0, echoTop, display->width(),
                        platform::TwipsToPixels(w.picDisplay->TextHeight("0")));
    // The marker's red is ink too; only the echoed characters are black.
    record.echoInk = InkBox(page, echoRow.adjusted(0, 0, 0, 0), qRgb(255, 255, 255));
    record.echoInk.setRight(
        std::min(record.echoInk.right(), platform::TwipsToPixels(record.markerLeft) - 1));
    return record;
}

void ExpectTwice(const QRect& atOne, const QRect& atTwo, int slack, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(atTwo.left(), 2 * atOne.left(), slack);
    EXPECT_NEAR(atTwo.top(), 2 * atOne.top(), slack);
    EXPECT_NEAR(atTwo.width(), 2 * atOne.width(), 2 * slack);
    EXPECT_NEAR(atTwo.height(), 2 * atOne.height(), 2 * slack);
}

TEST(WindowScale, ADrillLineAtTwiceTheSizeLightsEchoesAndDrawsAsAtTheLayoutsOwn) {
    const DrillRecord one = TypeADrillLineAt(1.0);
    const DrillRecord two = TypeADrillLineAt(2.0);
    ASSERT_FALSE(one.printed.isEmpty());
    EXPECT_EQ(two.printed, one.printed);
    EXPECT_EQ(two.markerLeft, one.markerLeft);
    EXPECT_EQ(two.arrowTop, one.arrowTop);
    EXPECT_EQ(two.lit, one.lit);
    EXPECT_EQ(two.sounds, one.sounds);

    // Nothing drifts: each caption and the arrow stand where they stood, twice as far.
    ASSERT_EQ(two.keys.size(), one.keys.size());
    for (std::size_t i = 0; i < one.keys.size(); ++i) {
        SCOPED_TRACE("cmdKey(" + std::to_string(52 + i) + ")");
        ExpectTwice(one.keys[i], two.keys[i], 1, "the key");
        ASSERT_FALSE(one.inks[i].isEmpty());
        ExpectTwice(one.inks[i], two.inks[i], 2, "its caption");
    }
    ASSERT_FALSE(one.arrowInk.isEmpty());
    ExpectTwice(one.arrowInk, two.arrowInk, 2, "the row arrow");
    ASSERT_FALSE(one.echoInk.isEmpty());
    ExpectTwice(one.echoInk, two.echoInk, 2, "the echo");
}

}  // namespace

namespace {

// The message box a click on an on-screen key brings: its text size and its icon.
struct BoxLook {
    double points = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

BoxLook MessageAfterAKeyClickAt(double scale) {
    RunningProgram run(kHomeRowOnly);
    if (!run.Started()) return {};
    StartAtRememberedScale(run, scale);
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    BoxLook look;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        look.points = box->font().pointSizeF();
        look.icon = box->icon();
        box->accept();
    });
    answer.start(10);
    Click(run.Key(76));  // "A": typing is on, so the child is told to use the keyboard
    return look;
}

TEST(WindowScale, TheMessageOverTheWindowGrowsWithIt) {
    const BoxLook one = MessageAfterAKeyClickAt(1.0);
    const BoxLook two = MessageAfterAKeyClickAt(2.0);
    ASSERT_GT(one.points, 0);
    EXPECT_DOUBLE_EQ(two.points, 2 * one.points);
    // Still the exclamation icon: Qt's own picture of it, which is not grown from a bitmap.
    EXPECT_EQ(two.icon, QMessageBox::Warning);
}

}  // namespace
