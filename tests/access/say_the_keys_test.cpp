// "Say the keys": off by default, when nothing opens the speech service; chosen in the
// grown-ups' part of the progress window, when the lessons and Keyboard Practice say each key
// asked for with its finger, a wrong key hushes the speech and the key is said again only once
// the wrong-key sound has ended, the drills stay silent, and a service that cannot be had is
// said to be unavailable. The speech service is a fake in place of speech-dispatcher.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/operations/preferences.h"
#include "keyboard/spoken_keys.h"
#include "platform/sound.h"
#include "platform/speech_dispatcher.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/support/fake_speech.h"
#include "tests/support/kept_preferences.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace {

using platform::Utterance;

constexpr int kHomeRowLesson = 1;
// The same number as the lesson above but for another group of buttons: this one indexes cmdMenu,
// the lesson cmdLearn.
constexpr int kPractice = 1;
constexpr int kCharacterDrill = 2;

// The parts are lead, character and rest; a plain small letter has an empty lead.
const Utterance kA{"", "a", "left little finger"};
const Utterance kS{"", "s", "left ring finger"};

// Looks through the whole record, so it stays true once the words have been said, whatever follows
// them.
bool HasSaid(const FakeSpeech& speech, const Utterance& words) {
    for (const Utterance& said : speech.Said()) {
        if (said == words) return true;
    }
    return false;
}

// Shows each utterance with its parts divided by bars, for failure messages: kA becomes [|a|left
// little finger].
std::string Describe(const std::vector<Utterance>& said) {
    std::string text;
    for (const Utterance& words : said)
        text += "[" + words.lead + "|" + words.character + "|" + words.rest + "] ";
    return text;
}

// Members are destroyed in reverse order, so the program ends first, while the fake speech and the
// sound log still exist. Keep run last.
struct SayTheKeys : testing::Test {
    FakeSpeech speech;  // before the program, which closes the speech as it ends
    SoundLog sounds;
    RunningProgram run;

    void Choose(bool on) { SetPreference(run.w().settings.preferences, kSayTheKeys, on); }

    // Goes from the menu through two Next clicks to the step that asks for 'a'. A failed ASSERT
    // here leaves only this helper; the calling test carries on.
    void StartHomeRowKeySteps() {
        run.ClickOn("cmdMenu(0)");
        run.ClickOn("cmdLearn(" + std::to_string(kHomeRowLesson) + ")");
        run.ClickOn("cmdNext(1)");
        run.ClickOn("cmdNext(1)");
        ASSERT_EQ(run.w().input.keyStepActive, 1);
        ASSERT_EQ(run.w().input.expectedKey, 'a');
    }

    // Takes the activity's index in cmdMenu and accepts its options as they stand.
    void StartActivity(int mode) {
        run.ClickOn("cmdMenu(" + std::to_string(mode) + ")");
        run.ClickOn("cmdOK");
    }

    // Gives null when the main window never becomes active or there is no progress window, so the
    // caller must check the box before using it.
    QCheckBox* OpenGrownUpsSwitch() {
        run.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(run.window())) return nullptr;
        OpenProgressWindow(run.w());
        progress::ProgressWindow* progress = ProgressWindowOf(run.w());
        return progress ? progress->window()->findChild<QCheckBox*>("sayTheKeys") : nullptr;
    }
};

TEST_F(SayTheKeys, AreOffByDefaultAndNothingOpensTheSpeechService) {
    ASSERT_TRUE(run.Started());
    EXPECT_FALSE(GetPreference(run.w().settings.preferences, kSayTheKeys));
    StartHomeRowKeySteps();
    for (int press = 0; press < 3; ++press) run.Press('a');
    run.Press('q');
    // Two Stops lead from the key steps back to the menu, which StartActivity needs for its first
    // click.
    run.ClickOn("cmdStop(0)");
    run.ClickOn("cmdStop(0)");
    StartActivity(kPractice);
    run.Press(run.w().input.expectedKey);
    QTest::qWait(200);  // time enough for a speech thread to have opened anything
    EXPECT_EQ(speech.Openings(), 0);
    EXPECT_EQ(platform::CurrentSpeechStatus().state, platform::SpeechState::kClosed);
}

TEST_F(SayTheKeys, TheLessonSaysEachKeyAndItsFinger) {
    ASSERT_TRUE(run.Started());
    Choose(true);
    StartHomeRowKeySteps();
    // Speech is handled on a thread of its own, so the test waits for the words instead of looking
    // once after the click.
    ASSERT_TRUE(speech.WaitFor([](const FakeSpeech& s) { return HasSaid(s, kA); }))
        << Describe(speech.Said());
    // A key step takes three correct presses before the lesson moves on, here from 'a' to 's'.
    for (int press = 0; press < 3; ++press) run.Press('a');
    ASSERT_TRUE(speech.WaitFor([](const FakeSpeech& s) { return HasSaid(s, kS); }))
        << "after three a's the next key; said: " << Describe(speech.Said());
    // HasSaid would accept the words anywhere in the record; looking at the front pins them as the
    // very first.
    EXPECT_EQ(speech.Said().front(), kA) << "nothing is said before the first key";
    EXPECT_EQ(speech.Openings(), 1);
}

TEST_F(SayTheKeys, KeyboardPracticeSaysItsKey) {
    ASSERT_TRUE(run.Started());
    Choose(true);
    StartActivity(kPractice);
    // Practice picks the key itself, so the expected words are built from whatever it asks for.
    const int code = run.w().input.expectedKey;
    const std::string character(1, static_cast<char>(code));
    ASSERT_TRUE(speech.WaitFor([&](const FakeSpeech& s) {
        // The empty check must come first, because back() on an empty vector is undefined.
        return !s.Said().empty() && s.Said().back().character == character;
    })) << "practice asks for "
        << character << "; said: " << Describe(speech.Said());
    EXPECT_TRUE(speech.Said().back().rest.ends_with(" finger")) << speech.Said().back().rest;
}

TEST_F(SayTheKeys, AWrongKeyHushesTheSpeechAndTheKeyIsSaidAgainOnlyAfterItsSound) {
    ASSERT_TRUE(run.Started());
    Choose(true);
    StartHomeRowKeySteps();
    ASSERT_TRUE(speech.WaitFor([](const FakeSpeech& s) { return HasSaid(s, kA); }));
    // The sound device opens in its own time. Pressing the wrong key before it is ready would
    // leave no playing sound for the speech to wait for.
    ASSERT_TRUE(speech.WaitFor([](const FakeSpeech&) { return platform::AudioReady(); }))
        << "the sound device never opened, so a sound could not be heard playing";
    // Cleared only after the first announcement has arrived; cleared sooner, that announcement
    // could land in the new record and upset the count of two below.
    speech.Forget();
    sounds.Clear();
    run.Press('q');
    ASSERT_EQ(sounds.Names(), std::vector<std::string>{"uhoh"});
    ASSERT_TRUE(speech.WaitFor([](const FakeSpeech& s) { return !s.Said().empty(); }))
        << "the key to press was not said again";
    const std::vector<HeardSpeech> heard = speech.Heard();
    // Exactly one hush and one repeat, in that order; a second repeat or a spoken wrong key would
    // raise the count.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, HeardSpeech::Kind::kHushed) << "what was being said stops at once";
    EXPECT_TRUE(heard[0].soundPlaying) << "the hush came while the wrong-key sound played";
    EXPECT_EQ(heard[1].words, kA) << "the key to press, never the wrong one";
    EXPECT_FALSE(heard[1].soundPlaying) << "said over the wrong-key sound";
}

TEST_F(SayTheKeys, TheDrillsStaySilent) {
    ASSERT_TRUE(run.Started());
    Choose(true);
    StartActivity(kCharacterDrill);
    // Reads the expected key afresh for each press, since the drill moves on after a correct one.
    for (int press = 0; press < 4; ++press) run.Press(run.w().input.expectedKey);
    run.Press('~');
    // Silence gives no event to wait for, so a fixed pause leaves time for late speech to show up.
    QTest::qWait(200);
    EXPECT_EQ(speech.Openings(), 0);
    EXPECT_TRUE(speech.Heard().empty());
}

TEST_F(SayTheKeys, AreChosenBesideClearerKeysAndOpenAndCloseTheService) {
    ASSERT_TRUE(run.Started());
    QCheckBox* box = OpenGrownUpsSwitch();
    ASSERT_NE(box, nullptr);
    // Looked up under the same parent, so the positions compared below share one coordinate
    // system.
    auto* clearer = box->parentWidget()->findChild<QCheckBox*>("clearerKeys");
    ASSERT_NE(clearer, nullptr);
    EXPECT_EQ(box->text(), "Say the keys");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->y(), clearer->y());
    EXPECT_GT(box->x(), clearer->x()) << "beside Clearer keys, after it";

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(GetPreference(KeptPreferences(run.folder().path()), kSayTheKeys));
    // Ticking the box opens the service at once, with no lesson started; the opening itself comes
    // later, on the speech thread.
    EXPECT_TRUE(speech.WaitFor([](const FakeSpeech& s) { return s.Openings() == 1; }));
    EXPECT_EQ(box->text(), "Say the keys");

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(GetPreference(KeptPreferences(run.folder().path()), kSayTheKeys));
    EXPECT_TRUE(speech.WaitFor([](const FakeSpeech& s) { return s.Closings() == 1; }))
        << "unticked, the service is closed";
}

// Does without the fixture because its fake must be built to refuse opening, with the reason to
// report. The fake is still declared before the program, so that it outlives it.
TEST(SayTheKeysUnavailable, TheChoiceSaysSoAndTheLessonGoesOnSilently) {
    FakeSpeech speech(false, "speech-dispatcher is not installed");
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    run.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window()));
    OpenProgressWindow(run.w());
    QWidget* progress = ProgressWindowOf(run.w())->window();
    auto* box = progress->findChild<QCheckBox*>("sayTheKeys");
    auto* note = progress->findChild<QLabel*>("sayTheKeysNote");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible()) << "nothing to say before the service was asked for";

    QTest::mouseClick(box, Qt::LeftButton);
    // The label changes only once the attempt to open has failed, so its text is what the test
    // waits for.
    ASSERT_TRUE(speech.WaitFor([&](const FakeSpeech&) {
        return box->text() == "Say the keys (not available)";
    })) << box->text().toStdString();
    EXPECT_TRUE(note->isVisible());
    // The fake's reason appears between a fixed opening and a full stop.
    EXPECT_EQ(note->text(), "Not available: speech-dispatcher is not installed.");
    // The same text goes to screen readers through the box itself, as they may not read a separate
    // label.
    EXPECT_EQ(box->accessibleDescription(), note->text());
    EXPECT_TRUE(box->isChecked()) << "the grown-up's choice holds for a run where it can be had";

    run.ClickOn("cmdMenu(1)");
    run.ClickOn("cmdOK");
    run.Press(run.w().input.expectedKey);
    EXPECT_EQ(run.w().input.pressCount, 1) << "practice goes on without speech";
    // Heard records hushes as well as words, so this also shows that nothing was sent to be
    // silenced.
    EXPECT_TRUE(speech.Heard().empty());
}

// Calls the loader directly with a file name that does not exist, so the result is the same
// whether or not the machine has the real library.
TEST(SpeechDispatcherLibrary, AMachineWithoutItSaysItIsNotInstalled) {
    std::string problem;
    EXPECT_EQ(platform::OpenSpeechDispatcherFrom("libspeechd-not-here.so.2", problem), nullptr);
    EXPECT_EQ(problem, "speech-dispatcher is not installed");
}

// Start-up and the choice left off never map the speech library into the process.
TEST(SpeechDispatcherLibrary, IsNotLoadedWhileTheChoiceIsOff) {
    // No fake stands in here, so a request for speech would go to the real library and show in the
    // check below.
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    run.ClickOn("cmdMenu(1)");
    run.ClickOn("cmdOK");
    run.Press(run.w().input.expectedKey);
    // Linux lists here each file mapped into this process, so a loaded speech library would appear
    // by its file name.
    std::ifstream maps("/proc/self/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    EXPECT_EQ(mapped.str().find("libspeechd"), std::string::npos);
}

}  // namespace
