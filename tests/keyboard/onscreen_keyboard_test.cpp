/*
 * Runs the whole program and checks its on-screen keyboard by reading colours, font sizes,
 * positions and focus back from the widgets. The tests call the highlight, reset and arrow
 * operations directly, or click and type as a child would, and compare every key with the look it
 * should have. What is lit stays lit until something turns it off, so tests that light keys start
 * from ResetKeyboard. The later tests record sounds and messages to check what a click on the
 * picture does when typing is asked for and when it is not.
 */
#include "keyboard/onscreen_keyboard.h"

#include <gtest/gtest.h>

#include <QColor>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/sound.h"
#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kLightGrey(192, 192, 192);
// The buttons of A S D F and J K L ; in a row that starts at 76. The gap, 80 and 81, is G and H.
const std::set<int> kHomeKeys = {76, 77, 78, 79, 82, 83, 84, 85};

// The two properties that lighting a key changes. They are compared together, so a key with the
// right colour but the wrong size still fails.
struct Look {
    QColor colour;
    double points;
    friend bool operator==(const Look&, const Look&) = default;
};

// Lets GoogleTest print a readable look when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << look.colour.name().toStdString() << " " << look.points << " pt";
}

// The keys with a word as caption use smaller text: 12 points against 14 when normal, 16 against
// 18 when lit.
bool IsWide(int index) {
    return index == key::kEnterButton || index == key::kLeftShiftButton ||
           index == key::kRightShiftButton;
}
Look Lit(int index) {
    return {kYellow, IsWide(index) ? 16.0 : 18.0};
}
Look Normal(int index) {
    return {kBlack, IsWide(index) ? 12.0 : 14.0};
}

class OnScreenKeyboard : public testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a program
    // that did not start.
    void SetUp() override { ASSERT_TRUE(run.Started()); }

    MainWindow& w() { return run.w(); }
    Look LookOf(int index) {
        QWidget* key = run.Key(index);
        return {key->property("captionColor").value<QColor>(),
                key->property("captionFontSize").toDouble()};
    }
    // The space bar is a panel that changes its background, not its caption, so AllLooks and
    // ExpectOnlyLit do not cover it.
    QColor SpaceColour() { return run.Control("pnlSpace")->property("backColor").value<QColor>(); }
    std::map<int, Look> AllLooks() {
        std::map<int, Look> looks;
        for (int index = 52; index <= 99; ++index) looks[index] = LookOf(index);
        return looks;
    }
    // Lit keys with the lit look, every other key with the normal one.
    void ExpectOnlyLit(const std::set<int>& lit) {
        for (int index = 52; index <= 99; ++index) {
            EXPECT_EQ(LookOf(index), lit.count(index) ? Lit(index) : Normal(index))
                << "cmdKey(" << index << ")";
        }
    }

    // Declared before run, so it is constructed first and destroyed last, and is in place for the
    // whole life of the program.
    MessageAnswerer answerer;
    RunningProgram run;
};

TEST_F(OnScreenKeyboard, LightsTheKeyOfACharacterWithTheShiftItNeeds) {
    struct Case {
        const char* name;
        int code;
        int key;
        // The caption stays that of the unshifted picture: ':' lights the key that reads ";".
        const char* caption;
        std::set<int> lit;
    } cases[] = {
        {"lower-case letter", 'a', 76, "A", {76}},
        {"capital typed with the left hand takes the right Shift",
         'A',
         76,
         "A",
         {76, key::kRightShiftButton}},
        {"upper sign typed with the right hand takes the left Shift",
         ':',
         85,
         ";",
         {85, key::kLeftShiftButton}},
        {"shifted digit", '!', 52, "1", {52, key::kRightShiftButton}},
        {"question mark", '?', 98, "/", {98, key::kLeftShiftButton}},
        {"unshifted sign", '=', 63, "=", {63}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetKeyboard(w());
        HighlightKey(w(), c.code);
        ExpectOnlyLit(c.lit);
        EXPECT_EQ(Caption(run.Key(c.key)).toStdString(), c.caption) << "captions never change";
        UnhighlightKey(w(), c.code);
        ExpectOnlyLit({});
    }
}

TEST_F(OnScreenKeyboard, LightsBothShiftsWhenKeyPlaceNamesBoth) {
    // The minus signs ask for the Shifts, one on the row and one on the place. Without them the
    // entry still says row 3, place 1, which is button 76.
    w().keys.keyPlace('A', 1) = -3;
    w().keys.keyPlace('A', 2) = -1;
    ResetKeyboard(w());
    HighlightKey(w(), 'A');
    ExpectOnlyLit({76, key::kLeftShiftButton, key::kRightShiftButton});
    UnhighlightKey(w(), 'A');
    ExpectOnlyLit({});
}

TEST_F(OnScreenKeyboard, UnlightingOneOfTwoCharactersSharingAShiftTurnsTheShiftOff) {
    ResetKeyboard(w());
    HighlightKey(w(), 'A');
    HighlightKey(w(), 'S');
    // Both capitals use the right Shift and no count is kept of who needs it, so it goes out with
    // 'A' while the S key, 77, stays lit.
    UnhighlightKey(w(), 'A');
    ExpectOnlyLit({77});
}

TEST_F(OnScreenKeyboard, EnterTheShiftsAndTheSpaceBarHaveTheirOwnOperations) {
    struct Case {
        const char* name;
        void (*light)(MainWindow&);
        void (*unlight)(MainWindow&);
        int key;
    } cases[] = {
        {"Enter", HighlightEnter, UnhighlightEnter, key::kEnterButton},
        {"left Shift", HighlightLeftShift, UnhighlightLeftShift, key::kLeftShiftButton},
        {"right Shift", HighlightRightShift, UnhighlightRightShift, key::kRightShiftButton},
    };
    ResetKeyboard(w());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.light(w());
        ExpectOnlyLit({c.key});
        // Lighting twice must change nothing, and a single unlight afterwards is enough to put the
        // key out.
        c.light(w());
        ExpectOnlyLit({c.key});
        c.unlight(w());
        ExpectOnlyLit({});
    }
    HighlightSpace(w());
    EXPECT_EQ(SpaceColour(), kYellow);
    ExpectOnlyLit({});
    UnhighlightSpace(w());
    EXPECT_EQ(SpaceColour(), kLightGrey);
}

TEST_F(OnScreenKeyboard, IgnoresCodesThatHaveNoKeyOnThePicture) {
    // The layout file must hold entries for these characters but they are never consulted:
    // give two of them the places of real keys, with a Shift.
    w().keys.keyPlace('`', 1) = -1;
    // Row 1, place 1 is button 52, and row 3, place 2 below is button 77. If the entries were
    // consulted, those keys would change.
    w().keys.keyPlace('`', 2) = 1;
    w().keys.keyPlace('~', 1) = 3;
    w().keys.keyPlace('~', 2) = -2;
    ResetKeyboard(w());
    // Some keys are lit beforehand so that a stray unlight shows up as well as a stray light.
    HighlightKey(w(), 'A');
    HighlightSpace(w());
    const auto before = AllLooks();
    // Enter (13) and space (32) are ignored here too, as they have operations of their own. The
    // rest are characters without a US key and codes outside the printable range.
    for (int code : {0, 13, 32, -1, int{'\\'}, int{'`'}, int{'|'}, int{'~'}, 127, 200, 4000}) {
        SCOPED_TRACE(code);
        HighlightKey(w(), code);
        UnhighlightKey(w(), code);
        EXPECT_EQ(AllLooks(), before);
        EXPECT_EQ(SpaceColour(), kYellow);
    }
}

TEST_F(OnScreenKeyboard, HomeKeysLightAndGoOutTogetherLeavingTheShiftsAlone) {
    ResetKeyboard(w());
    HighlightHomeKeys(w());
    ExpectOnlyLit(kHomeKeys);
    ResetKeyboard(w());
    HighlightRightShift(w());
    // Only two of the eight home keys are lit, so the unlight must also cope with keys that are
    // already normal.
    HighlightKey(w(), 'a');
    HighlightKey(w(), 'j');
    UnhighlightHomeKeys(w());
    ExpectOnlyLit({key::kRightShiftButton});
}

TEST_F(OnScreenKeyboard, ResetReturnsEveryKeyToNormalFromAnyState) {
    struct Case {
        const char* name;
        void (*prepare)(RunningProgram&);
    } cases[] = {
        {"as laid out at start-up", [](RunningProgram&) {}},
        {"everything lit",
         [](RunningProgram& run) {
             // The printable characters after the space. Those without a key are simply ignored.
             for (int code = 33; code <= 126; ++code) HighlightKey(run.w(), code);
             HighlightEnter(run.w());
             HighlightSpace(run.w());
             HighlightLeftShift(run.w());
             HighlightRightShift(run.w());
         }},
        {"a drill line under way",
         [](RunningProgram& run) {
             run.ClickOn("cmdMenu(2)");
             run.ClickOn("cmdOK");
         }},
    };
    // The cases share one running program, so the start-up case has to come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(run);
        // Gives the arrow a known row and makes it visible, so the checks after the reset can tell
        // that it was neither moved nor hidden. Row 4 has its top at 120.
        PointArrowAtRow(w(), 4);
        platform::Show(*w().imgArrow);
        ResetKeyboard(w());
        ExpectOnlyLit({});
        EXPECT_EQ(SpaceColour(), kLightGrey);
        EXPECT_EQ(TwipProperty(run.Control("imgArrow"), "twipTop"), 120) << "the arrow stays";
        EXPECT_TRUE(platform::IsShown(*w().imgArrow));
    }
}

TEST_F(OnScreenKeyboard, TheArrowPointsAtEachRowAndKeepsItsVisibility) {
    QWidget* arrow = run.Control("imgArrow");
    // Indexed by row, with entry 0 unused. The rows are not numbered down the screen: from the top
    // they come as 4, 2, 1, 3, 5, each 600 twips below the one before.
    const int tops[] = {0, 1320, 720, 1920, 120, 2520};
    // Hidden comes first, because nothing in the loop hides the arrow again.
    for (bool shown : {false, true}) {
        if (shown) platform::Show(*w().imgArrow);
        for (int row = 1; row <= 5; ++row) {
            SCOPED_TRACE(row);
            PointArrowAtRow(w(), row);
            EXPECT_EQ(TwipProperty(arrow, "twipTop"), tops[row]);
            EXPECT_EQ(TwipProperty(arrow, "twipLeft"), 0);
            EXPECT_EQ(platform::IsShown(*arrow), shown);
        }
    }
}

TEST_F(OnScreenKeyboard, PageButtonsShowWithTheFocusOnNext) {
    const char* names[] = {"lblNext(0)", "cmdNext(0)", "lblNext(1)", "cmdNext(1)"};
    ShowNextPrevious(w());
    for (const char* name : names) EXPECT_TRUE(Seen(run.Control(name))) << name;
    EXPECT_EQ(run.Focused(), run.Control("cmdNext(1)"));
    HideNextPrevious(w());
    for (const char* name : names) EXPECT_FALSE(Seen(run.Control(name))) << name;
}

TEST_F(OnScreenKeyboard, ClicksAreIgnoredWhileNoTypingIsAskedFor) {
    // Listens from before the menu click, so opening the page must be silent too.
    SoundLog sounds;
    run.ClickOn("cmdMenu(0)");  // the keyboard is on the screen, typing is off
    // A letter key, Enter, the right Shift, the space bar and the arrow.
    for (const char* name : {"cmdKey(76)", "cmdKey(87)", "cmdKey(99)", "pnlSpace", "imgArrow"}) {
        run.ClickOn(name);
    }
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_TRUE(answerer.seen().empty());
}

TEST_F(OnScreenKeyboard, AClickWhileTypingPlaysUhOhToItsEndThenSaysUseYourKeyboard) {
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    struct Heard {
        bool uhoh;
        int waitFlag;
        std::size_t messagesBefore;
    };
    std::vector<Heard> heard;
    // Notes how many messages had appeared at the moment of each sound, which is what proves the
    // order of sound and message.
    SetSoundObserver([&](const std::string& data, int waitFlag) {
        heard.push_back({data == w().startup.uhohSound, waitFlag, answerer.seen().size()});
    });
    run.ClickOn("cmdKey(80)");
    // The observer refers to locals of this test, so it is removed before an assertion below can
    // leave the function.
    SetSoundObserver(nullptr);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].uhoh);
    EXPECT_EQ(heard[0].waitFlag, 0) << "played to its end";
    EXPECT_EQ(heard[0].messagesBefore, 0u) << "before the message";
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "Use your keyboard, not this one!");
    EXPECT_EQ(answerer.seen()[0].title, "Try Again!");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);

    // The child types on at once, without a click.
    EXPECT_EQ(run.Focused(), run.Control("picDisplay"));
    SoundLog sounds;
    // Types whatever character the drill is waiting for. A "ding" and a position of 1 show that
    // the click cost the child nothing.
    run.TypeHere(std::string(1, static_cast<char>(w().input.expectedKey)));
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{"ding"});
    EXPECT_EQ(w().drill.drillPos, 1);
}

TEST_F(OnScreenKeyboard, AClickInTheTimedDrillGivesTheTextBoxBackItsFocus) {
    run.ClickOn("cmdMenu(4)");
    run.ClickOn("cmdKey(64)");
    ASSERT_EQ(answerer.seen().size(), 1u);
    // Here the focus goes back to the text box instead of picDisplay, and the typed "go" must
    // arrive there whole.
    EXPECT_EQ(run.Focused(), run.Control("txtTime"));
    run.TypeHere("go");
    EXPECT_EQ(run.Control("txtTime")->property("text").toString(), "go");
}

}  // namespace
