// The grown-ups' sound switches in the progress window: each one silences its own sounds and
// no other (as the sound observer sees them), is remembered by the next run, and starts on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <string>
#include <vector>

#include "platform/vocabulary.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/support/kept_preferences.h"
#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace {

constexpr int kCharacterDrill = ModeOfActivity(Activity::kCharacterDrill);
constexpr int kSomeKey = 65;  // cmdKey(65), the A on the on-screen keyboard

// What a run heard, and what it would have heard with every switch on.
struct Heard {
    std::vector<PlayedSound> played;
    std::vector<PlayedSound> allOn;
};

// Every sound of the program, each in its place: a wrong key, a click on the on-screen
// keyboard, every right key of a Character Drill line and its fanfare.
Heard PlayEverySound(RunningProgram& run) {
    SoundLog sounds;
    run.ClickOn("cmdMenu(" + std::to_string(kCharacterDrill) + ")");
    run.ClickOn("cmdOK");
    MainWindow& w = run.w();
    Heard heard;
    heard.allOn = {{"uhoh", 1}, {"uhoh", 0}};
    heard.allOn.insert(heard.allOn.end(), static_cast<std::size_t>(w.drill.drillLength),
                       {"ding", 1});
    heard.allOn.push_back({"tada", 0});

    run.Press(w.input.expectedKey == 'q' ? 'w' : 'q');
    {
        MessageAnswerer answerer;
        run.ClickOn("cmdKey(" + std::to_string(kSomeKey) + ")");
        EXPECT_EQ(answerer.seen().size(), 1u);
    }
    while (w.input.typingEnabled == 1) run.Press(w.input.expectedKey);
    heard.played = sounds.played();
    return heard;
}

std::vector<PlayedSound> Without(std::vector<PlayedSound> sounds, const std::string& name) {
    std::erase_if(sounds, [&](const PlayedSound& sound) { return sound.name == name; });
    return sounds;
}

// Opened with Ctrl+P, a shortcut of the window, which works while the window is the active one.
QCheckBox* Switch(RunningProgram& run, const char* name) {
    run.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(run.window())) return nullptr;
    QTest::keyClick(run.window(), Qt::Key_P, Qt::ControlModifier);
    progress::ProgressWindow* progress = ProgressWindowOf(run.w());
    if (progress == nullptr) return nullptr;
    return progress->window()->findChild<QCheckBox*>(name);
}

}  // namespace

TEST(SoundSwitches, AreForGrownUpsInTheProgressWindowAndAllStartOn) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    for (const char* name : {"keySoundsOn", "wrongKeySoundOn", "fanfareOn"}) {
        SCOPED_TRACE(name);
        QCheckBox* box = Switch(run, name);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(box->isVisible());
    }
    QWidget* window = ProgressWindowOf(run.w())->window();
    EXPECT_EQ(Switch(run, "keySoundsOn")->text(), "Key sounds");
    EXPECT_EQ(Switch(run, "wrongKeySoundOn")->text(), "Wrong-key sound");
    EXPECT_EQ(Switch(run, "fanfareOn")->text(), "Fanfare");
    auto* heading = window->findChild<QWidget*>("grownUpsTitle");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->property("text").toString(), "For grown-ups");
    EXPECT_FALSE(std::filesystem::exists(run.folder().File(kPreferencesFile)))
        << "a run that changes nothing writes nothing";
}

struct SoundSwitch {
    const char* name;
    const char* box;
    const char* silenced;
};
const SoundSwitch kSwitches[] = {
    {"KeySounds", "keySoundsOn", "ding"},
    {"WrongKeySound", "wrongKeySoundOn", "uhoh"},
    {"Fanfare", "fanfareOn", "tada"},
};

// One switch per test, so the fanfares each run waits for are waited for side by side.
class EachSoundSwitch : public testing::TestWithParam<SoundSwitch> {};

TEST_P(EachSoundSwitch, SilencesOnlyItsOwnSoundsAndIsRemembered) {
    const SoundSwitch& c = GetParam();
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    QCheckBox* box = Switch(run, c.box);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    const Heard heard = PlayEverySound(run);
    EXPECT_EQ(heard.played, Without(heard.allOn, c.silenced));

    run.Restart();
    ASSERT_TRUE(run.Started());
    const Heard next = PlayEverySound(run);
    EXPECT_EQ(next.played, Without(next.allOn, c.silenced)) << "the next run remembers it";
    box = Switch(run, c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    const Preferences kept = KeptPreferences(run.folder().path());
    EXPECT_TRUE(GetPreference(kept, kKeySoundsOn));
    EXPECT_TRUE(GetPreference(kept, kWrongKeySoundOn));
    EXPECT_TRUE(GetPreference(kept, kFanfareOn));
    run.ClickOn("cmdStop(1)");
    const Heard again = PlayEverySound(run);
    EXPECT_EQ(again.played, again.allOn) << "on again";
}

INSTANTIATE_TEST_SUITE_P(SoundSwitches, EachSoundSwitch, testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

// With every switch on, the observer sees exactly what it saw before there were switches.
TEST(SoundSwitches, AllOnPlayEverySoundAsBefore) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    const Heard heard = PlayEverySound(run);
    EXPECT_EQ(heard.played, heard.allOn);
}

// A damaged preferences file means the defaults: all sounds on, whatever its bytes say, and
// the first switch a parent turns replaces it with a whole one.
TEST(SoundSwitches, ADamagedFileMeansEverySoundOn) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    // Values a reader taking their first digit would read as "off".
    run.folder().Write(kPreferencesFile,
                       std::string("key-sounds=0\x80\nwrong-key-sound=00\nfanfare=0\0\n\xff", 45));
    run.Restart();
    ASSERT_TRUE(run.Started());
    const Heard heard = PlayEverySound(run);
    EXPECT_EQ(heard.played, heard.allOn);
    QCheckBox* box = Switch(run, "fanfareOn");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(Switch(run, "keySoundsOn")->isChecked());
    EXPECT_TRUE(Switch(run, "wrongKeySoundOn")->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    const Preferences kept = KeptPreferences(run.folder().path());
    EXPECT_FALSE(GetPreference(kept, kFanfareOn));
    EXPECT_TRUE(GetPreference(kept, kKeySoundsOn));
    EXPECT_EQ(run.folder().Read(kPreferencesFile).find('\0'), std::string::npos);
}
