// A row lesson led by the typed keys: every finger of the left hand, its Shift message, the
// same fingers shifted, then the right hand the same way, and the quiet end of the lesson.
#include <string>
#include <vector>

#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"

namespace {

// Skips the two reading pages and names the present stage in a short string, so that a whole
// lesson can be compared as one list.
class RowLessonStages : public LessonWindow {
  protected:
    void StartKeySteps(int row) {
        OpenLesson(row);
        Next();
        Next();
        ASSERT_EQ(w().input.typingEnabled, 1);
    }

    bool ShiftMessageShown() { return Seen(Control("cmdOKPractice")); }

    // "L2" is the left ring finger's unshifted set, "R4+" the right index finger's shifted.
    std::string Stage() {
        // Asked first, because the target fields would still give a finger's name while the
        // message is up.
        if (ShiftMessageShown()) return "Shift message";
        const auto& t = w().target;
        // Hand 1 is the left and any other value reads as the right. Hand 1, finger 3 and offset 4
        // give "L3+"; with offset 0 the same finger is "L3".
        return std::string(t.currentHand == 1 ? "L" : "R") + std::to_string(t.currentFinger) +
               (t.shiftOffset == 4 ? "+" : "");
    }
};

TEST_F(RowLessonStages, EachHandEndsItsUnshiftedKeysWithAShiftMessageForTheOtherSide) {
    // The lit Shift key is on the side opposite the typing hand.
    struct Case {
        const char* name;
        const char* text;
        int litShift;
        int unlitShift;
    } const cases[] = {
        {"left hand",
         "Now try using the Shift key.\nWhen typing with the left\nhand, hold the "
         "Shift key on\nthe right side of the\nbottom row with the little\nfinger of "
         "the right hand.\n",
         kRightShiftButton, kLeftShiftButton},
        {"right hand",
         "Now try using the Shift key.\nWhen typing with the right\nhand, hold the "
         "Shift key on\nthe left side of the\nbottom row with the little\nfinger "
         "of the left hand.\n",
         kLeftShiftButton, kRightShiftButton},
    };
    StartKeySteps(1);
    // Both cases run in one lesson, the second carrying on from the shifted left keys, so their
    // order must be the lesson's order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PressUntil asks the condition before it looks for the OK button, so it stops with the
        // message still up instead of clicking it away.
        ASSERT_TRUE(PressUntil([&] { return ShiftMessageShown(); }));
        EXPECT_EQ(Display().toStdString(), c.text);
        EXPECT_TRUE(ButtonLit(c.litShift));
        EXPECT_FALSE(ButtonLit(c.unlitShift));
        EXPECT_EQ(Focused(), Control("cmdOKPractice"));
        EXPECT_EQ(w().input.typingEnabled, 1);

        Click(Control("cmdOKPractice"));
        EXPECT_FALSE(ShiftMessageShown());
        EXPECT_EQ(Focused(), Control("picDisplay"));
        EXPECT_EQ(w().target.currentFinger, 1);
        EXPECT_EQ(w().target.shiftOffset, 4);
        EXPECT_TRUE(Display().startsWith("The little finger of the ")) << Display().toStdString();
        EXPECT_TRUE(Display().endsWith(" three times: "));
        EXPECT_TRUE(KeyLit(w().input.expectedKey));
    }
}

TEST_F(RowLessonStages, KeysTypedUnderAShiftMessageAreNotJudged) {
    StartKeySteps(1);
    ASSERT_TRUE(PressUntil([&] { return ShiftMessageShown(); }));
    const QString message = Display();
    Click(Control("picDisplay"));  // the child clicks the display instead of OK
    // The presses that led to the message have logged their dings; without this the empty check
    // below would fail.
    sounds_.Clear();
    // Three presses would complete a target if they were judged, so a leak would show in the
    // sounds or the display.
    for (int i = 0; i < 3; ++i) PressInto(Control("picDisplay"), w().input.expectedKey);

    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Display(), message);
    EXPECT_TRUE(ShiftMessageShown());
    Click(Control("cmdOKPractice"));
    EXPECT_EQ(Stage(), "L1+") << "the shifted keys begin with the little finger";
}

class RowLessonToItsEnd : public RowLessonStages, public testing::WithParamInterface<int> {};

TEST_P(RowLessonToItsEnd, GoesThroughEveryStageAndEndsWithoutAMessage) {
    StartKeySteps(GetParam());
    std::vector<std::string> stages;
    // The condition doubles as the recorder. PressUntil calls it before every press, and it adds a
    // stage only when it differs from the last one, so the many presses of "L1" leave one entry.
    // It returns false to keep the typing going until inLesson drops, which is tested first so
    // that the finished lesson adds no stage of its own.
    ASSERT_TRUE(PressUntil([&] {
        if (w().lesson.inLesson != 1) return true;
        if (stages.empty() || stages.back() != Stage()) stages.push_back(Stage());
        return false;
    })) << "the lesson stopped asking for keys before its end";

    // "Shift message" stands twice because only neighbouring repeats are merged. A skipped,
    // repeated or swapped stage makes the lists differ.
    const std::vector<std::string> order = {
        "L1", "L2", "L3", "L4", "Shift message", "L1+", "L2+", "L3+", "L4+",
        "R1", "R2", "R3", "R4", "Shift message", "R1+", "R2+", "R3+", "R4+"};
    EXPECT_EQ(stages, order);
    // The last right key's own ding is the final sound, so nothing is played for the end itself.
    EXPECT_EQ(LastSound(), (PlayedSound{"ding", 1}));

    EXPECT_FALSE(Seen(Control("picDisplay")));
    EXPECT_FALSE(ArrowSeen());
    EXPECT_FALSE(Seen(Control("cmdOKPractice")));
    for (int i = 0; i <= 1; ++i) {
        EXPECT_FALSE(Seen(Control("cmdNext", i)));
        EXPECT_FALSE(Seen(Control("lblNext", i)));
    }
    EXPECT_TRUE(LessonButtonsEnabled(true));
    EXPECT_EQ(w().input.typingEnabled, 0);
    EXPECT_EQ(w().input.keyStepActive, 0);
    EXPECT_TRUE(Seen(Control("fraLearn"))) << "the lesson's end left Learn Keyboard";

    sounds_.Clear();
    // Tried both in the hidden display and in whichever control has the focus now, since either
    // could still pass a key on.
    PressInto(Control("picDisplay"), w().input.expectedKey);
    Press('a');
    Press(13);
    EXPECT_TRUE(Sounds().empty()) << "a key was judged after the lesson ended";
}

// Indexed by row number, so 4 gives "Number". Entry 0 only fills the place before the first row,
// and a new row in the list below needs a name here. GoogleTest wants these names to be unique and
// not empty.
std::string RowName(const testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"", "Home", "Top", "Bottom", "Number"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryRow, RowLessonToItsEnd, testing::Values(1, 2, 3, 4), RowName);

}  // namespace
