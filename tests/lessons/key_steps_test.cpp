// The "three times" key steps of a row lesson, typed into the display: the echo after the
// prompt, exact judging, the count kept across wrong keys, the pause and the next key's
// prompt, the Shift slot that ends a set, the Enter mark, and keys typed during the pause.

#include <QCoreApplication>

#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"

namespace {

// Brings a row lesson to a chosen key step, types into it and reads the outcome from the display,
// the lit keys, the recorded sounds and the press count. StartKeySteps opens the lesson and turns
// to its first key step; ReachKeyStep types on from there until a given code is due. A test that
// uses ReachKeyStep therefore starts with no press counted and no sound recorded. Window events
// are sent only when a test asks for it, which lets the last test keep keys waiting.
constexpr int kHomeRow = 1;
constexpr int kBottomRow = 3;

class KeySteps : public LessonWindow {
  protected:
    void StartKeySteps(int row) {
        OpenLesson(row);
        Next();
        Next();
        // The two Nexts must have led to a key step that already takes keys, or the presses that
        // follow would mean nothing.
        ASSERT_EQ(w().input.keyStepActive, 1);
        ASSERT_EQ(w().input.typingEnabled, 1);
    }

    // Types the lesson up to the first press of `code` in a key step.
    void ReachKeyStep(int row, int code) {
        StartKeySteps(row);
        // Stops as soon as the code is expected, before it has been pressed, so the count checked
        // below is still 0.
        ASSERT_TRUE(PressUntil([&] { return w().input.expectedKey == code; }))
            << "the lesson never asked for code " << code;
        ASSERT_EQ(w().input.pressCount, 0);
        // The presses on the way here made sounds of their own, which would stand before those a
        // test expects.
        sounds_.Clear();
    }

    QString SecondKeyName() { return QString::fromStdString(w().finger.keys.fingerKeyNames(2)); }
};

TEST_F(KeySteps, EchoFollowsThePromptAndTheNextKeyStartsANewLineAfterThePause) {
    ReachKeyStep(kHomeRow, 'f');
    ASSERT_GE(w().finger.fingerKeyCount, 2) << "the left index finger's set has one key";
    ASSERT_TRUE(Display().endsWith("Press f three times: "));

    Press('f');
    // The prompt ends in a space and each echo puts another before its character, hence two spaces
    // before the first f.
    EXPECT_TRUE(Display().endsWith("Press f three times:  f")) << Display().toStdString();
    Press('f');
    EXPECT_TRUE(Display().endsWith("Press f three times:  f f"));
    EXPECT_EQ(w().input.pressCount, 2);

    const std::uint32_t before = clock_.Now();
    Press('f');
    // The pause lies inside the third Press, so the clock has already moved on when the call
    // returns, and the next prompt is there too.
    EXPECT_GE(clock_.Now() - before, 500u) << "no half-second pause after the third press";
    EXPECT_TRUE(Display().endsWith("Press f three times:  f f f\nPress " + SecondKeyName() +
                                   " three times: "))
        << Display().toStdString();
    EXPECT_EQ(w().input.pressCount, 0);
    EXPECT_EQ(w().input.fingerKeyIndex, 2);
    EXPECT_EQ(w().input.expectedKey, w().finger.keys.fingerKeyCodes(2));
    EXPECT_FALSE(KeyLit('f'));
    EXPECT_TRUE(KeyLit(w().input.expectedKey));
    EXPECT_EQ(sounds_.played(), (std::vector<PlayedSound>{{"ding", 1}, {"ding", 1}, {"ding", 1}}));
}

TEST_F(KeySteps, WrongKeysBetweenRightOnesEchoNothingAndKeepTheCount) {
    ReachKeyStep(kHomeRow, 'f');
    Press('f');
    // One right press is counted by now. The x must neither clear nor raise that count, so two
    // more f finish the step.
    Press('x');
    EXPECT_TRUE(Display().endsWith("Press f three times:  f")) << "a wrong key was echoed";
    EXPECT_EQ(w().input.pressCount, 1);
    EXPECT_EQ(w().input.expectedKey, 'f');
    EXPECT_TRUE(KeyLit('f'));

    Press('f');
    Press('f');
    EXPECT_TRUE(Display().endsWith("Press f three times:  f f f\nPress " + SecondKeyName() +
                                   " three times: "));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ding", "uhoh", "ding", "ding"}));
    // Entry 1 is the uhoh of the x, the second key typed.
    EXPECT_EQ(sounds_.played()[1].waitFlag, 1) << "the wrong key's sound held the child up";
}

TEST_F(KeySteps, LowerCaseIsWrongWhereTheCapitalIsExpected) {
    ReachKeyStep(kHomeRow, 'F');
    const QString before = Display();

    Press('f');
    EXPECT_EQ(Sounds(), std::vector<std::string>{"uhoh"});
    EXPECT_EQ(Display(), before);
    EXPECT_EQ(w().input.expectedKey, 'F');
    EXPECT_EQ(w().input.pressCount, 0);
    EXPECT_TRUE(KeyLit('F'));
    // Either Shift button is accepted, as this test is about the light staying on, not about which
    // hand holds Shift.
    EXPECT_TRUE(ButtonLit(kLeftShiftButton) || ButtonLit(kRightShiftButton))
        << "the Shift key that F needs went out";

    Press('F');
    EXPECT_EQ(Display(), before + " F");
    EXPECT_EQ(w().input.pressCount, 1);
}

TEST_F(KeySteps, TheShiftSlotEndsASetAfterItsFirstKey) {
    StartKeySteps(kBottomRow);
    // Shift fills a slot of the set under the code -1 but is never asked for alone. With it in
    // slot 2, three presses of the first key must lead straight to the next finger.
    ASSERT_EQ(w().finger.keys.fingerKeyCodes(2), -1)
        << "the left little finger's Bottom row set should end with the Shift key";
    ASSERT_TRUE(Display().contains(" Shift"));
    sounds_.Clear();

    PressExpected(3);
    EXPECT_EQ(w().target.currentFinger, 2) << "the Shift slot was asked for";
    EXPECT_TRUE(Display().startsWith("The ring finger of the ")) << Display().toStdString();
    EXPECT_FALSE(Display().contains("Press Shift"));
    EXPECT_FALSE(ButtonLit(kLeftShiftButton));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ding", "ding", "ding"}));
}

TEST_F(KeySteps, TheEnterStepLightsEnterAndEchoesAVisibleMark) {
    ReachKeyStep(kHomeRow, 13);
    ASSERT_TRUE(Display().endsWith("Press Enter three times: "));
    EXPECT_TRUE(ButtonLit(kEnterButton));

    Press(13);
    Press(13);
    // Looked at after two presses, while the step is still open; the third moves the lesson on.
    EXPECT_TRUE(Display().endsWith("Press Enter three times:  \u00B6 \u00B6"))
        << Display().toStdString();
    EXPECT_FALSE(Display().contains('\r'));
    Press(13);
    EXPECT_FALSE(ButtonLit(kEnterButton));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ding", "ding", "ding"}));
}

// The pause handles no window event, so keys typed meanwhile wait in the queue; they must be
// judged afterwards against the next key, each exactly once.
TEST_F(KeySteps, KeysTypedDuringThePauseAreJudgedAfterwardsInOrder) {
    ReachKeyStep(kHomeRow, 'f');
    ASSERT_GE(w().finger.fingerKeyCount, 2);
    const int second = w().finger.keys.fingerKeyCodes(2);
    // The x is the wrong key of the queue below, so it must not happen to be the right one.
    ASSERT_NE(second, 'x');
    Press('f');
    Press('f');
    // Press returns when the pause is over, so keys meant to arrive during it have to be queued
    // before the third f is typed.
    PostKey(Focused(), second);
    PostKey(Focused(), 'x');
    PostKey(Focused(), second);

    Press('f');
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ding", "ding", "ding"}))
        << "keys typed during the pause were handled during it";
    EXPECT_EQ(w().input.expectedKey, second);

    // Delivers the three waiting keys in order. Right, wrong, right gives ding, uhoh, ding and a
    // count of 2.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ding", "ding", "ding", "ding", "uhoh", "ding"}));
    const QString name = SecondKeyName();
    EXPECT_TRUE(Display().endsWith("Press " + name + " three times:  " + name + " " + name))
        << Display().toStdString();
    EXPECT_EQ(w().input.pressCount, 2);
}

}  // namespace
