// The fourteen pages of the Keyboard Layout lesson, turned with Next and Previous: their
// texts, the row arrow and the marks each page sets, the two pages where the child tries
// Enter and the space bar, and the end after the last page.
#include "lessons/lesson_pages.h"
#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"

namespace {

// Turns the pages of lesson 0 and compares text, arrow, lit keys, focus and the judging of typed
// keys. The fixture opens the lesson on page 1 for each test, which then moves on with Next,
// Previous or GoToLayoutPage, so the page reached depends on the turns made before. Typing is
// judged on pages 9 and 10, and turning away from them must switch it off. The PageKeyWords tests
// open no lesson: they build key tables for a keyboard and compare the words that the page texts
// take from it.
constexpr int kLayoutLesson = 0;
// Used in place of a row number for a page without an arrow; the rows themselves start at 1.
constexpr int kHidden = 0;
// Includes 13 and 32, the very keys that pages 9 and 10 ask for, so that judging left on by
// mistake would be heard as a sound.
constexpr int kAnyKeys[] = {13, 32, 'a', 'F', ';'};

class KeyboardLayoutLesson : public LessonWindow {
  protected:
    void SetUp() override {
        LessonWindow::SetUp();
        OpenLesson(kLayoutLesson);
    }
    // Leaves out the line break, so the expected first lines have none, but keeps trailing spaces
    // such as the two on page 1.
    QString FirstLine() const { return Display().section('\n', 0, 0); }
    // A hidden arrow has no position to compare, so for kHidden the check ends with its
    // visibility.
    void ExpectArrow(int row) {
        if (row == kHidden) {
            EXPECT_FALSE(ArrowSeen());
            return;
        }
        EXPECT_TRUE(ArrowSeen());
        EXPECT_EQ(ArrowTop(), w().keys.rowTop(row));
    }
};

TEST_F(KeyboardLayoutLesson, ThirteenNextsShowEveryPageAndTheFourteenthEndsTheLesson) {
    struct Case {
        const char* firstLine;
        // Row 1 is home, 2 top, 3 bottom, 4 number and 5 the space bar.
        int arrowRow;
    } const pages[] = {
        {"This program concentrates on  ", kHidden},
        {"Shown is the computer keyboard.", kHidden},
        {"This row is called the home", 1},
        {"This row is called the top", 2},
        {"This row is called the bottom", 3},
        {"This row is called the number", 4},
        {"The starting position for", 1},
        {"Your left hand rests on the", 1},
        {"The Enter key is used to ", 1},
        {"The space bar is used to", 5},
        {"On both ends of the bottom", 3},
        {"If you hold down Shift and", 3},
        {"If you press one of these", 3},
        {"More on the Shift keys later.", kHidden},
    };
    int page = 1;
    for (const Case& c : pages) {
        SCOPED_TRACE(page);
        EXPECT_EQ(w().lesson.lessonPage, page);
        EXPECT_EQ(FirstLine().toStdString(), c.firstLine);
        ExpectArrow(c.arrowRow);
        EXPECT_TRUE(LessonButtonsEnabled(false));
        // Pressed after the page has been checked, so the fourteenth Next happens on page 14 and
        // is the one that ends the lesson.
        Next();
        ++page;
    }

    EXPECT_TRUE(Display().isEmpty()) << "a page after the last was printed";
    EXPECT_FALSE(Seen(Control("picDisplay")));
    EXPECT_FALSE(ArrowSeen());
    for (int i = 0; i <= 1; ++i) {
        EXPECT_FALSE(Seen(Control("cmdNext", i)));
        EXPECT_FALSE(Seen(Control("lblNext", i)));
    }
    // The lesson buttons were off on each page and must come back with the selection menu, or no
    // further lesson could be chosen.
    EXPECT_TRUE(LessonButtonsEnabled(true));
    EXPECT_EQ(w().lesson.inLesson, 0);
    EXPECT_EQ(w().input.typingEnabled, 0);
    EXPECT_TRUE(Seen(Control("fraLearn")));
}

TEST_F(KeyboardLayoutLesson, PagesPrintTheirLinesExactly) {
    struct Case {
        int page;
        const char* text;
    } const cases[] = {
        {1,
         "This program concentrates on  \nthe letter and number keys \nfor typing. It does "
         "not cover\nfunction, control, or other \nkeys on the computer keyboard.\n"},
        {3, "This row is called the home\nrow.\n"},
        {9,
         "The Enter key is used to \ntell the computer you are\ndone typing something. "
         "Use\nthe little finger of the\nright hand.\n\nPress Enter a few times.\n"},
        {14,
         "More on the Shift keys later.\n\nRight now, we'll return to \nthe selection "
         "menu where \nyou can pick which row of\nkeys you want to learn.\n"},
    };
    int page = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The page number carries over from case to case, so the cases must stand in rising order:
        // none, two, six and five Nexts lead to pages 1, 3, 9 and 14.
        for (; page < c.page; ++page) Next();
        EXPECT_EQ(Display().toStdString(), c.text);
    }
}

TEST_F(KeyboardLayoutLesson, GoingBackFromTenToEightSetsEachPagesMarksAndArrow) {
    GoToLayoutPage(10);
    EXPECT_TRUE(SpaceLit());
    ExpectArrow(5);

    Previous();
    EXPECT_EQ(w().lesson.lessonPage, 9);
    // Each step back has to put out the marks of the page it leaves as well as light its own: here
    // the space bar goes dark and Enter lights up.
    EXPECT_FALSE(SpaceLit());
    EXPECT_TRUE(ButtonLit(kEnterButton));
    ExpectArrow(1);
    EXPECT_TRUE(HomeKeysUnlit());

    Previous();
    EXPECT_EQ(w().lesson.lessonPage, 8);
    EXPECT_FALSE(ButtonLit(kEnterButton));
    EXPECT_TRUE(HomeKeysLit());
    // Page 9 had typing on for its Enter exercise; page 8 has none and must turn it off again.
    EXPECT_EQ(w().input.typingEnabled, 0);
}

TEST_F(KeyboardLayoutLesson, GoingBackFromFourteenShowsTheArrowAndBothShiftKeysAgain) {
    GoToLayoutPage(14);
    EXPECT_FALSE(ArrowSeen());
    EXPECT_FALSE(ButtonLit(kLeftShiftButton));
    EXPECT_FALSE(ButtonLit(kRightShiftButton));

    Previous();
    EXPECT_EQ(w().lesson.lessonPage, 13);
    // Page 14 had hidden the arrow and put out both Shift keys, so page 13 must set them afresh
    // and cannot rely on what was left.
    ExpectArrow(3);
    EXPECT_TRUE(ButtonLit(kLeftShiftButton));
    EXPECT_TRUE(ButtonLit(kRightShiftButton));
}

TEST_F(KeyboardLayoutLesson, PreviousOnTheFirstPageStaysThere) {
    const QString first = Display();
    Previous();
    EXPECT_EQ(w().lesson.lessonPage, 1);
    // The text must be the same to the letter; printing the page a second time below itself would
    // show here.
    EXPECT_EQ(Display(), first);
}

TEST_F(KeyboardLayoutLesson, TheEnterAndSpacePagesJudgeEveryPressUntilThePageTurns) {
    struct Case {
        const char* name;
        int page;
        int key;
        // A wrong key for the page. On the space bar page it is Enter, which was right one page
        // earlier, so an expected key left over from page 9 would be noticed.
        int other;
    } const cases[] = {
        {"Enter", 9, 13, 'a'},
        {"space bar", 10, 32, 13},
    };
    int page = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (; page < c.page; ++page) Next();
        ASSERT_EQ(Focused(), Control("picDisplay")) << "the child cannot type at once";
        const QString text = Display();
        sounds_.Clear();

        // Right and wrong presses are mixed and go past three right ones, since these pages keep
        // no count and stay until Next: the five right presses ding and the two wrong ones, other
        // and '!', give uhoh.
        const int presses[] = {c.key, c.key, c.other, c.key, '!', c.key, c.key};
        for (int code : presses) Press(code);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"ding", "ding", "uhoh", "ding", "uhoh",
                                                      "ding", "ding"}));
        EXPECT_EQ(Display(), text) << "a try was echoed";
        EXPECT_EQ(w().input.expectedKey, c.key);
        EXPECT_EQ(w().lesson.lessonPage, c.page);
    }

    Next();
    // Cleared after the turn to page 11, so what is recorded from here on can come only from the
    // two keys below.
    sounds_.Clear();
    // Sent straight to the display, because on this page the focus may lie elsewhere and the keys
    // would then prove nothing about judging.
    PressInto(Control("picDisplay"), 32);
    PressInto(Control("picDisplay"), 13);
    EXPECT_TRUE(Sounds().empty()) << "turning the page did not stop the judging";
}

// Keys reach the display whether the child clicked it or not; on pages without an exercise
// they must find typing off.
TEST_F(KeyboardLayoutLesson, PagesWithoutAnExerciseIgnoreTypedKeys) {
    for (int page = 1; page <= 14; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(w().lesson.lessonPage, page);
        // Pages 9 and 10 have exercises and would answer with sounds, so they are only turned
        // past.
        if (page != 9 && page != 10) {
            const QString text = Display();
            for (int code : kAnyKeys) PressInto(Control("picDisplay"), code);
            Press('a');
            Press(13);
            // The sounds are not cleared between pages, so a sound made by turning a page fails
            // this as well.
            EXPECT_TRUE(Sounds().empty());
            EXPECT_EQ(Display(), text);
            EXPECT_EQ(w().lesson.lessonPage, page);
        }
        Next();
    }
}

}  // namespace

// Pages 8 and 9 take their keys and fingers from the keyboard taught; on the US keyboard they
// read as written.
TEST_F(KeyboardLayoutLesson, TheHomeKeysAndEnterPagesNameTheKeyboardsKeys) {
    GoToLayoutPage(8);
    EXPECT_EQ(Display().toStdString(),
              "Your left hand rests on the\nA S D F keys (little finger\non A). Your right hand "
              "rests\non the J K L ; keys (little\nfinger on ;). Place your\nhands in the home "
              "position.\n");
}

TEST(PageKeyWords, NameTheHomeKeysAndEnterOfTheKeyboard) {
    // No key.dat is read: BuildFixedTables alone supplies what PageKeyWords needs, and with no
    // keyboard set the words are those of the US keyboard.
    KeyTables keys;
    BuildFixedTables(keys);
    const std::pair<PageKeys, std::string> cases[] = {
        {PageKeys::kNone, ""},
        {PageKeys::kLeftHomeKeys, "A S D F"},
        {PageKeys::kRightHomeKeys, "J K L ;"},
        {PageKeys::kLeftLittleHome, "A"},
        {PageKeys::kRightLittleHome, ";"},
        {PageKeys::kEnterFinger, "little"},
        {PageKeys::kEnterHand, "right"},
    };
    for (const auto& [which, words] : cases) {
        SCOPED_TRACE(words);
        EXPECT_EQ(PageKeyWords(keys, which), words);
    }
}

// The pages name the keys of the keyboard taught, not the US keyboard's: here a home row with
// other letters, and Enter for the right ring finger.
TEST(PageKeyWords, NameTheKeysOfAnotherKeyboard) {
    const CharacterKey number[] = {{'1', '!', "1", 1}};
    const CharacterKey top[] = {{'q', 'Q', "Q", 1}};
    // The number in each entry is the finger, and true marks the key on which that finger rests.
    // The i, d and hyphen keys share a finger with a resting key but lack the mark, so they must
    // not appear among the home keys.
    const CharacterKey home[] = {
        {'a', 'A', "A", 1, true}, {'o', 'O', "O", 2, true}, {'e', 'E', "E", 3, true},
        {'u', 'U', "U", 4, true}, {'i', 'I', "I", 4},       {'d', 'D', "D", 8},
        {'h', 'H', "H", 8, true}, {'t', 'T', "T", 7, true}, {'n', 'N', "N", 6, true},
        {'s', 'S', "S", 5, true}, {'-', '_', "-", 5},
    };
    const CharacterKey bottom[] = {{'z', 'Z', "Z", 1}};
    // The last number is the finger, here 6, the right ring finger, so the words for Enter must
    // change from "little" to "ring" while the hand stays "right".
    const WideKey enter[] = {{WideKeyRole::kEnter, "Enter", 8160, 1215, 6}};
    // The rows stand in screen order: number, top, home, bottom. The home letters and the finger
    // for Enter are what this test is about, so the other rows have one key each.
    const KeyboardDescription keyboard{"home row of other letters",
                                       {{{0, 0, number, {}, {}},
                                         {0, 0, top, {}, {}},
                                         {0, 0, home, {}, enter},
                                         {0, 0, bottom, {}, {}}}},
                                       600,
                                       615,
                                       615,
                                       {}};
    KeyTables keys;
    // Must be set before BuildFixedTables, which builds from the keyboard it finds here. The
    // tables keep a pointer, so the description has to live as long as they are used.
    keys.keyboard = &keyboard;
    BuildFixedTables(keys);
    // The right hand is read from left to right, index finger first: h, t, n, s for fingers 8, 7,
    // 6, 5. Its little finger is therefore the last one, s.
    const std::pair<PageKeys, std::string> cases[] = {
        {PageKeys::kLeftHomeKeys, "A O E U"}, {PageKeys::kRightHomeKeys, "H T N S"},
        {PageKeys::kLeftLittleHome, "A"},     {PageKeys::kRightLittleHome, "S"},
        {PageKeys::kEnterFinger, "ring"},     {PageKeys::kEnterHand, "right"},
    };
    for (const auto& [which, words] : cases) {
        SCOPED_TRACE(words);
        EXPECT_EQ(PageKeyWords(keys, which), words);
    }
}
