// Monday and Tuesday: the Keyboard Layout lesson page by page, and the four row lessons key by
// key, with slips and keys typed while the program pauses.
#include "tests/session/first_week.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/support/controls.h"

namespace session {

namespace {

// The marks and the arrow of each page of the Keyboard Layout lesson.
struct LayoutPage {
    const char* firstLine;
    int arrowRow;  // 0: the arrow is hidden
    std::set<int> lit;
    bool spaceLit;
    int asks;  // the key the page lets the child try, 0 for none
};

// Indexed by page number, so entry 0 is a filler and the pages run from 1 to 14.
const LayoutPage kLayoutPages[] = {
    {},
    {"This program concentrates on  ", 0, kNone, false, 0},
    {"Shown is the computer keyboard.", 0, kNone, false, 0},
    {"This row is called the home", kHomeRow, kNone, false, 0},
    {"This row is called the top", kTopRow, kNone, false, 0},
    {"This row is called the bottom", kBottomRow, kNone, false, 0},
    {"This row is called the number", kNumberRow, kNone, false, 0},
    {"The starting position for", kHomeRow, kNone, false, 0},
    {"Your left hand rests on the", kHomeRow, kHomeButtons, false, 0},
    {"The Enter key is used to ", kHomeRow, {kEnterButton}, false, kEnter},
    {"The space bar is used to", kSpaceRow, kNone, true, kSpace},
    {"On both ends of the bottom", kBottomRow, kBothShifts, false, 0},
    {"If you hold down Shift and", kBottomRow, kBothShifts, false, 0},
    {"If you press one of these", kBottomRow, kBothShifts, false, 0},
    {"More on the Shift keys later.", 0, kNone, false, 0},
};

}  // namespace

// Compares the first line of the text, then the arrow, the lit buttons and the space bar with the
// table. The marks are compared whichever way the page was reached, so one left over from a
// neighbouring page fails here.
void FirstWeek::CheckLayoutPage(int page) {
    SCOPED_TRACE("layout page " + std::to_string(page));
    Child& c = *child_;
    const LayoutPage& expected = kLayoutPages[page];
    EXPECT_EQ(c.DisplayLines().first(), expected.firstLine);
    EXPECT_EQ(c.ArrowSeen(), expected.arrowRow != 0);
    if (expected.arrowRow != 0) {
        EXPECT_EQ(c.ArrowTop(), c.RowTop(static_cast<LessonRow>(expected.arrowRow)));
    }
    EXPECT_EQ(c.LitButtons(), expected.lit) << Describe(c.LitButtons());
    EXPECT_EQ(c.SpaceLit(), expected.spaceLit);

    // A page that asks for no key ignores every key, without a sound.
    if (expected.asks == 0) {
        const std::size_t before = SoundsSoFar();
        const QString shown = c.Display();
        c.Press('a');
        Heard(before, {});
        EXPECT_EQ(c.Display(), shown);
    }
}

// Presses the asked key, then two wrong ones, then the asked key again, so the last ding shows
// that a slip does not end the trying. On page 9 the asked key is Enter and the wrong ones are
// space and j; on page 10 Enter and space change places.
void FirstWeek::TryEnterAndSpace(int page) {
    Child& c = *child_;
    const int asked = kLayoutPages[page].asks;
    const std::size_t before = SoundsSoFar();
    const QString shown = c.Display();
    c.Press(asked);
    c.Press(asked);
    c.Press(asked == kEnter ? kSpace : kEnter);  // the other of the two big keys
    c.Press('j');
    c.Press(asked);
    Heard(before, {"ding", "ding", "uhoh", "uhoh", "ding"});
    EXPECT_EQ(c.Display(), shown) << "nothing is echoed on a page that tries a key";
}

// Walks pages 1 to 14 forward, with a step back at pages 10 and 14, so that marks are seen to be
// put on again as well as taken off.
void FirstWeek::TakeKeyboardLayoutLesson() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(0)"));
    EXPECT_FALSE(Seen(c.Control("cmdOK")));
    EXPECT_FALSE(Seen(c.Control("picDisplay")));
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdLearn(0)"));
    // The five lesson buttons are off while a lesson is open; CheckLessonOver expects them back
    // on.
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(c.Control("cmdLearn", i)->isEnabled());
    EXPECT_EQ(c.Display(),
              "This program concentrates on  \nthe letter and number keys \nfor typing. It does "
              "not cover\nfunction, control, or other \nkeys on the computer keyboard.\n");
    CheckLayoutPage(1);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(0)"));  // Previous on the first page stays there
    CheckLayoutPage(1);

    for (int page = 2; page <= 14; ++page) {
        ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
        CheckLayoutPage(page);
        if (page == 9) {
            EXPECT_EQ(c.Display(),
                      "The Enter key is used to \ntell the computer you are\ndone typing "
                      "something. Use\nthe little finger of the\nright hand.\n\nPress Enter a "
                      "few times.\n");
            TryEnterAndSpace(9);
        }
        if (page == 14) {
            ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(0)"));  // back: the arrow and Shifts again
            CheckLayoutPage(13);
            ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
            CheckLayoutPage(14);
        }
        if (page == 10) {
            TryEnterAndSpace(10);
            ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(0)"));  // back to Enter, and on again
            CheckLayoutPage(9);
            ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
            CheckLayoutPage(10);
        }
    }
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));  // past the last page the lesson ends
    CheckLessonOver();
}

// Shared by the ways a lesson ends here: Next past the last layout page, Stop half way, and the
// last key of a row lesson. In each case the lesson frame stays open.
void FirstWeek::CheckLessonOver() {
    Child& c = *child_;
    for (const char* gone : {"picDisplay", "imgArrow", "cmdNext(0)", "cmdNext(1)", "lblNext(0)",
                             "lblNext(1)", "cmdOKPractice"}) {
        EXPECT_FALSE(Seen(c.Control(gone))) << gone << " outlives the lesson";
    }
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(c.Control("cmdLearn", i)->isEnabled());
    EXPECT_TRUE(Seen(c.Control("fraLearn")));
    for (int button = 52; button <= 99; ++button) {
        EXPECT_TRUE(c.ButtonNormal(button)) << "cmdKey(" << button << ") keeps its mark";
    }
    EXPECT_FALSE(c.SpaceLit());
    EXPECT_TRUE(answerer_.seen().empty()) << "a lesson ends without a message";

    // With no lesson open, typing does nothing, even on the keyboard picture, whose key presses
    // reach the same judge as the display's.
    c.TabTo("picKeys");
    const std::size_t before = SoundsSoFar();
    c.Press('a');
    c.Press(kEnter);
    Heard(before, {});
}

// Leaves after one of the three presses, so the lesson ends with a prompt half answered. The two
// Nexts pass the two intro pages. This Stop closes only the lesson; the one in TakeRowLessons,
// with no lesson open, leads to the menu.
void FirstWeek::StopARowLessonHalfWay() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdLearn(1)"));
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
    const KeySet set = ReadKeySet();
    ASSERT_FALSE(set.keys.empty());
    c.Press(set.keys[0]);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(0)"));
    CheckLessonOver();
}

void FirstWeek::TakeRowLessons() {
    for (LessonRow row : {kHomeRow, kTopRow, kBottomRow, kNumberRow}) {
        SCOPED_TRACE(std::string("the ") + kRowWord[row] + " row lesson");
        TakeRowLesson(row);
        // A failed ASSERT in TakeRowLesson leaves just that function, so without this check the
        // next row would be started on a screen in an unknown state.
        if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_NO_FATAL_FAILURE(child_->ClickOn("cmdStop(0)"));  // no lesson open: to the menu
    CheckMenu();
}

// Follows the arrow through the two intro pages to the first key set: in the top row lesson it
// points to the top row, the home row and the top row again. Next is gone at the end, as typing
// moves the lesson on from there.
void FirstWeek::CheckRowLessonIntro(LessonRow row) {
    Child& c = *child_;
    EXPECT_EQ(c.DisplayLines(),
              (QStringList{QString("Learn keys of ") + kRowWord[row] + " row.", "",
                           "When typing, let your fingers", "find the keys while you look",
                           "at the screen to see where", "the keys are.", ""}));
    EXPECT_TRUE(c.ArrowSeen());
    EXPECT_EQ(c.ArrowTop(), c.RowTop(row));
    EXPECT_EQ(c.LitButtons(), kNone);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
    EXPECT_EQ(c.DisplayLines(),
              (QStringList{"Make sure your hands are in", "home position before starting.", ""}));
    EXPECT_EQ(c.ArrowTop(), c.RowTop(kHomeRow));
    EXPECT_EQ(c.LitButtons(), kHomeButtons);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdNext(1)"));
    EXPECT_FALSE(Seen(c.Control("cmdNext(1)")));
    EXPECT_EQ(c.ArrowTop(), c.RowTop(row));
}

// Left hand, then right; each hand's fingers unshifted, its Shift message, then shifted.
void FirstWeek::TakeRowLesson(LessonRow row) {
    Child& c = *child_;
    // The row's number is also the index of its lesson button; index 0 is the Keyboard Layout
    // lesson.
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdLearn(" + std::to_string(row) + ")"));
    ASSERT_NO_FATAL_FAILURE(CheckRowLessonIntro(row));
    for (const QString hand : {"left", "right"}) {
        for (const bool shifted : {false, true}) {
            if (shifted) {
                // The message stands before a hand's shifted keys and has to be answered first:
                // ReadKeySet would find its seven lines where it needs four.
                ASSERT_NO_FATAL_FAILURE(CheckShiftMessage(hand));
                ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdOKPractice"));
                EXPECT_EQ(c.Focused(), c.Control("picDisplay"));
            }
            for (const char* finger : kFingers) {
                SCOPED_TRACE((hand + " " + finger + (shifted ? " shifted" : "")).toStdString());
                const KeySet set = ReadKeySet();
                ASSERT_EQ(set.hand, hand);
                ASSERT_EQ(set.finger, finger);
                for (int key : set.keys) {
                    EXPECT_EQ(NeedsShift(key), shifted) << char(key);
                    if (!shifted) taught_.handOf[key] = hand;
                }
                ASSERT_FALSE(set.keys.empty());
                // The first key stands for the whole set. Filing it under row, hand, finger and
                // Shift together keeps the shifted pass from overwriting the plain one.
                taught_.firstKey[{row, hand, finger, shifted}] = set.keys[0];
                ASSERT_NO_FATAL_FAILURE(TypeKeySet(set, row));
            }
        }
    }
    CheckLessonOver();
}

void FirstWeek::CheckShiftMessage(const QString& hand) {
    Child& c = *child_;
    // The Shift to hold is on the side opposite the typing hand. The trailing space belongs to the
    // value: for the left hand the pieces below join to "the right side of the".
    const QString side = hand == "left" ? "right " : "left ";
    ASSERT_TRUE(Seen(c.Control("cmdOKPractice")))
        << "no Shift message after the " << hand.toStdString() << " hand's keys";
    EXPECT_FALSE(Seen(c.Control("cmdOK")));
    EXPECT_EQ(c.DisplayLines(),
              (QStringList{"Now try using the Shift key.", "When typing with the " + hand,
                           "hand, hold the Shift key on", "the " + side + "side of the",
                           "bottom row with the little", "finger of the " + side + "hand.", ""}));
    EXPECT_EQ(c.LitButtons(), std::set<int>{ShiftButtonFor(hand)}) << Describe(c.LitButtons());
    EXPECT_EQ(c.Focused(), c.Control("cmdOKPractice"));
}

// Reads finger, hand and key names from the first three lines; the fourth is the prompt, which
// TypeKeyStep checks. Any other number of lines fails the test and returns an empty set, so
// callers must check keys before using keys[0]. ASSERT is no choice here, as it cannot be used in
// a function that returns a value.
KeySet FirstWeek::ReadKeySet() {
    const QStringList lines = child_->DisplayLines();
    KeySet set;
    if (lines.size() != 4) {
        ADD_FAILURE() << "a key set takes four lines, not: " << child_->Display().toStdString();
        return set;
    }
    const auto finger = QRegularExpression("^The (\\w+) finger of the $").match(lines[0]);
    const auto hand = QRegularExpression("^(\\w+) hand is used to $").match(lines[1]);
    const auto list = QRegularExpression("^press (\\d) (key:|keys:) (.+)$").match(lines[2]);
    EXPECT_TRUE(finger.hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(hand.hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(list.hasMatch()) << lines[2].toStdString();
    set.finger = finger.captured(1);
    set.hand = hand.captured(1);
    set.names = list.captured(3).split(' ');
    EXPECT_EQ(list.captured(1).toInt(), set.names.size());
    EXPECT_EQ(list.captured(2), set.names.size() == 1 ? "key:" : "keys:");
    for (const QString& name : set.names) {
        // Shift is counted in the number on the screen but is not a key to press by itself: three
        // names ending in Shift give two keys. Stopping here also keeps keys[i] and names[i] in
        // step, which TypeKeyStep relies on.
        if (name == "Shift") break;
        set.keys.push_back(CodeOfName(name));
    }
    return set;
}

// Every key three times, with a slip before the first, and in sets of more than one key the
// next key typed ahead while the half-second pause after a third press holds the window.
void FirstWeek::TypeKeySet(const KeySet& set, LessonRow row) {
    int carried = 0;
    for (std::size_t i = 0; i < set.keys.size(); ++i) {
        const int key = set.keys[i];
        EXPECT_EQ(Child::RowOfButton(child_->ButtonFor(key)), row) << char(key);
        // The last key has no successor in the set, so nothing is typed ahead into the next
        // finger's set.
        const bool busyAtTheEnd = i + 1 < set.keys.size();
        ASSERT_NO_FATAL_FAILURE(TypeKeyStep(set, i, carried, busyAtTheEnd));
        // Two right presses of the next key were typed ahead and count for it. With three keys,
        // the first takes three presses in its own turn and the other two take one each.
        carried = busyAtTheEnd ? 2 : 0;
    }
}

void FirstWeek::TypeKeyStep(const KeySet& set, std::size_t index, int carried, bool busyAtTheEnd) {
    Child& c = *child_;
    const int key = set.keys[index];
    const QString prompt = "Press " + set.names[index] + " three times: ";
    std::set<int> lit{c.ButtonFor(key)};
    if (NeedsShift(key)) lit.insert(ShiftButtonFor(set.hand));
    // A wrong prompt is fatal, since the presses below would then be judged against another key.
    ASSERT_TRUE(ShowsEchoes(c.LastDisplayLine(), prompt, key, carried))
        << c.LastDisplayLine().toStdString();
    EXPECT_EQ(c.LitButtons(), lit) << Describe(c.LitButtons());
    EXPECT_TRUE(c.ButtonLit(c.ButtonFor(key)));

    if (index == 0) {  // a slip changes nothing but the sound
        const std::size_t before = SoundsSoFar();
        const QString shown = c.Display();
        c.Press(SlipFor(key));
        Heard(before, {"uhoh"});
        EXPECT_EQ(c.Display(), shown);
    }
    // With carried 0 this makes presses 1, 2 and 3; with carried 2 only the third is left.
    for (int press = carried + 1; press <= 3; ++press) {
        const std::size_t before = SoundsSoFar();
        const bool typeAhead = press == 3 && busyAtTheEnd;
        const int next = typeAhead ? set.keys[index + 1] : 0;
        if (typeAhead) {
            // Lined up before the third press, because that press starts the pause they must fall
            // into.
            for (int ahead : {next, SlipFor(next), next}) c.PressWhileBusy(ahead);
        }
        c.Press(key);
        if (typeAhead) {
            // The first ding is this key's third press; the rest belong to the next key: right,
            // slip, right. The slip leaves no echo, so two echoes are expected below.
            Heard(before, {"ding", "ding", "uhoh", "ding"});
            const QString nextPrompt = "Press " + set.names[index + 1] + " three times: ";
            EXPECT_TRUE(ShowsEchoes(c.LastDisplayLine(), nextPrompt, next, 2))
                << "keys typed during the pause are judged after it, in order: "
                << c.LastDisplayLine().toStdString();
        } else {
            Heard(before, {"ding"});
        }
        // After the third press the last line no longer belongs to this key.
        if (press < 3) {
            EXPECT_TRUE(ShowsEchoes(c.LastDisplayLine(), prompt, key, press));
        }
    }
}

}  // namespace session
