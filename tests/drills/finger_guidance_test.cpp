/*
 * Sets a lesson target by hand in the running program, has ShowFingerKeys act on it, and compares
 * the printed guidance, the lit keys and the typing counters with what that target should give.
 * The keyboard is reset before each target, since lit keys would otherwise carry over between
 * cases that share one program. The last test changes the loaded key tables as well, working from
 * a saved copy that it puts back for each case.
 */
#include "drills/finger_guidance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "keyboard/onscreen_keyboard.h"
#include "platform/vocabulary.h"
#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"

namespace {

constexpr int kRowLesson = 0;
constexpr int kPractice = ModeOfActivity(Activity::kPractice);

// Rows run from 1, Home, to 4; hand 1 is the left and 2 the right; fingers go from 1, the little
// finger, to 4, the index finger. Shift is 0 for the plain keys or 4 for the shifted ones.
struct Target {
    int mode, row, hand, finger, shift;
};

// The target must be complete before ShowFingerKeys is called, as the text and the lit keys come
// from these fields. The press count is set to 2 on purpose: a fresh step has to bring it back to
// 0, and from 0 a missing reset would go unseen.
void ShowGuidanceFor(MainWindow& w, const Target& t) {
    ResetKeyboard(w);
    w.modes.mode = static_cast<int16_t>(t.mode);
    w.target.currentRow = static_cast<int16_t>(t.row);
    w.target.currentHand = static_cast<int16_t>(t.hand);
    w.target.currentFinger = static_cast<int16_t>(t.finger);
    w.target.shiftOffset = static_cast<int16_t>(t.shift);
    w.input.pressCount = 2;  // left over from an earlier step
    ShowFingerKeys(w);
}

class FingerGuidance : public testing::Test {
  protected:
    MessageAnswerer answerer;
    RunningProgram run;
};

TEST_F(FingerGuidance, WritesTheTextOfEachActivityAndLightsTheFirstKey) {
    ASSERT_TRUE(run.Started());
    struct Case {
        const char* name;
        Target target;
        const char* printed;
        int keyCount;
        std::set<int> lit;
    } cases[] = {
        {"row lesson, one key",
         {kRowLesson, 1, 1, 1, 0},
         "The little finger of the \nleft hand is used to \npress 1 key: a\nPress a three times: ",
         1,
         {76}},
        {"row lesson, two keys",
         {kRowLesson, 1, 1, 4, 0},
         "The index finger of the \nleft hand is used to \npress 2 keys: f g\nPress f three "
         "times: ",
         2,
         {79}},
        {"row lesson, Enter as the third key",
         {kRowLesson, 1, 2, 1, 0},
         "The little finger of the \nright hand is used to \npress 3 keys: ; ' Enter\n"
         "Press ; three times: ",
         3,
         {85}},
        {"shifted right little Home set leaves Enter out",
         {kRowLesson, 1, 2, 1, 4},
         "The little finger of the \nright hand is used to \npress 2 keys: : \"\n"
         "Press : three times: ",
         2,
         {85, 88}},
        {"the Shift key named second on the Bottom row",
         {kRowLesson, 3, 1, 1, 0},
         "The little finger of the \nleft hand is used to \npress 2 keys: z Shift\n"
         "Press z three times: ",
         2,
         {89}},
        {"the shifted Bottom row set",
         {kRowLesson, 3, 1, 1, 4},
         "The little finger of the \nleft hand is used to \npress 2 keys: Z Shift\n"
         "Press Z three times: ",
         2,
         {89, 99}},
        {"practice names only the finger",
         {kPractice, 1, 1, 4, 0},
         "Use the index finger of the\nleft hand.\n\nPress f three times: ",
         1,
         {79}},
        {"practice asks for the first of three keys",
         {kPractice, 1, 2, 1, 0},
         "Use the little finger of the\nright hand.\n\nPress ; three times: ",
         1,
         {85}},
        {"practice with a shifted key",
         {kPractice, 2, 2, 1, 4},
         "Use the little finger of the\nright hand.\n\nPress P three times: ",
         1,
         {73, 88}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow& w = run.w();
        ShowGuidanceFor(w, c.target);
        EXPECT_EQ(Printed(run.Control("picDisplay")).toStdString(), c.printed);
        // Practice asks for one key whatever the finger has: the right little finger on the Home
        // row counts 3 keys in the row lesson but 1 here.
        EXPECT_EQ(w.finger.fingerKeyCount, c.keyCount);
        // Numbers the fingers of both hands in one run from 1 to 8: the left little finger is 1,
        // and the right index finger is 4 * 1 + 4 = 8.
        EXPECT_EQ(w.finger.fingerIndex, 4 * (c.target.hand - 1) + c.target.finger);
        EXPECT_EQ(w.input.fingerKeyIndex, 1);
        EXPECT_EQ(w.input.pressCount, 0);
        // The keys of a finger are numbered from 1, so this is the first one, the same key the
        // prompt names.
        EXPECT_EQ(w.input.expectedKey, w.finger.keys.fingerKeyCodes(1));
        // The whole set is compared, so a key left lit by the case before also fails. A shifted
        // key brings a Shift key with it: 99 for the left hand's Z, 88 for the right hand's colon.
        EXPECT_EQ(run.LitKeys(), c.lit);
    }
}

TEST_F(FingerGuidance, LeavesAQuarterLineGapBeforeTheRowLessonPromptOnly) {
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    // The height of one text line is the unit for both checks. Each text has three line breaks
    // before its prompt, so the prompt starts at 3 lines, and in a row lesson a rounded quarter
    // line lower: with a height of 15, at 45 + 4 = 49.
    const int line = w.picDisplay->TextHeight("H");
    ShowGuidanceFor(w, {kRowLesson, 1, 1, 4, 0});
    EXPECT_EQ(TwipProperty(run.Control("picDisplay"), "currentY"),
              3 * line + std::lround(line / 4.0));
    ShowGuidanceFor(w, {kPractice, 1, 1, 4, 0});
    EXPECT_EQ(TwipProperty(run.Control("picDisplay"), "currentY"), 3 * line);
}

// Key counts the layout file should never hold: the set still asks only for loaded slots.
TEST_F(FingerGuidance, KeepsOddKeyCountsWithinTheLoadedSlots) {
    ASSERT_TRUE(run.Started());
    struct Case {
        const char* name;
        int count;
        int firstCode;
        int keyCount;
        const char* keysLine;
        std::set<int> lit;
    } cases[] = {
        {"no keys still asks for the first", 0, 'q', 1, "press 1 key: q", {64}},
        {"a negative count", -2, 'q', 1, "press 1 key: q", {64}},
        {"more keys than slots", 4, 'q', 3, "press 3 keys: q w e", {64}},
        {"Enter first lights Enter", 1, 13, 1, "press 1 key: Enter", {87}},
    };
    MainWindow& w = run.w();
    // Each case starts again from this copy, so the odd count and codes of one case cannot reach
    // the next.
    const KeyTables shipped = w.keys;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.keys = shipped;
        const int leftLittle = 1;
        const int topRow = 2;
        // Slot 0 holds the number of keys and the codes follow from slot 1. The count used is held
        // between 1 and 3: 0 and -2 both become 1, and 4 becomes 3.
        w.keys.fingerKeys(leftLittle, topRow, 0) = static_cast<int16_t>(c.count);
        // The fourth code is there to be noticed: if a count of 4 were taken as it stands, an r
        // would appear in the printed line.
        const int codes[] = {c.firstCode, 'w', 'e', 'r'};
        for (int slot = 1; slot <= 4; ++slot) {
            w.keys.fingerKeys(leftLittle, topRow, slot) = static_cast<int16_t>(codes[slot - 1]);
        }
        ShowGuidanceFor(w, {kRowLesson, topRow, 1, 1, 0});
        // Read back from the loaded set because the prompt repeats the first key's name, which is
        // a word, "Enter", in the last case and a letter in the others.
        const std::string name = w.finger.keys.fingerKeyNames(1);
        EXPECT_EQ(Printed(run.Control("picDisplay")).toStdString(),
                  "The little finger of the \nleft hand is used to \n" + std::string(c.keysLine) +
                      "\nPress " + name + " three times: ");
        EXPECT_EQ(w.finger.fingerKeyCount, c.keyCount);
        EXPECT_EQ(run.LitKeys(), c.lit);
    }
    w.keys = shipped;
}

}  // namespace
