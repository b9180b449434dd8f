// The words of the lessons are exact, trailing blanks included: they were laid out to break
// well in the display's width. Every page sets all the marks and the arrow it needs, so it
// looks the same whether it is reached with Next or with Previous.
#include "lessons/lesson_pages.h"

#include "platform/vocabulary.h"

namespace {

constexpr int kLeftHand = 1;
constexpr int kRightHand = 2;
// Counted within a hand, as FingerInHand gives it, so the same 1 serves both hands.
constexpr int kLittleFinger = 1;

// The captions of a hand's home keys, left to right; only the little finger's when asked.
std::string HomeKeyCaptions(const KeyboardDescription& keyboard, int hand, bool littleOnly) {
    std::string captions;
    for (const KeyButton& button : KeyButtons(keyboard)) {
        const CharacterKey* key = button.character;
        // The null test must come first, since a button without a character key has no home mark
        // or finger to read.
        if (!key || !key->home || HandOfFinger(key->finger) != hand) continue;
        if (littleOnly && FingerInHand(key->finger) != kLittleFinger) continue;
        // The blank goes in front of every caption but the first, so the result has none at its
        // ends. A hand without home keys gives an empty string.
        if (!captions.empty()) captions += ' ';
        captions += button.caption;
    }
    return captions;
}

// Takes the first wide key with the Enter role. A keyboard without one gives 0.
int EnterFinger(const KeyboardDescription& keyboard) {
    for (const KeyButton& button : KeyButtons(keyboard)) {
        if (button.wide && button.wide->role == WideKeyRole::kEnter) return button.wide->finger;
    }
    return 0;
}

using A = PageAction;

// Keyboard Layout lesson.

constexpr PageLine kLines1[] = {
    {"This program concentrates on  "}, {"the letter and number keys "},
    {"for typing. It does not cover"},  {"function, control, or other "},
    {"keys on the computer keyboard."},
};

// Needed for Previous: page 3 shows the arrow, and this page has no row to point at.
constexpr PageStep kSteps2[] = {{A::kHideArrow}};
constexpr PageLine kLines2[] = {
    {"Shown is the computer keyboard."},
    {"Note there are four rows of"},
    {"keys. At the bottom of the "},
    {"keyboard is the space bar."},
};

// Pointing leaves the visibility alone, so after page 2 the arrow must also be shown. It is moved
// first, so that it does not appear at its old row.
constexpr PageStep kStepsHomeRow[] = {{A::kPointArrow, 1}, {A::kShowArrow}};
constexpr PageStep kStepsTopRow[] = {{A::kPointArrow, 2}, {A::kShowArrow}};
constexpr PageStep kStepsBottomRow[] = {{A::kPointArrow, 3}, {A::kShowArrow}};
constexpr PageStep kStepsNumberRow[] = {{A::kPointArrow, 4}, {A::kShowArrow}};
constexpr PageLine kLinesHomeRow[] = {{"This row is called the ", 1}, {"row."}};
constexpr PageLine kLinesTopRow[] = {{"This row is called the ", 2}, {"row."}};
constexpr PageLine kLinesBottomRow[] = {{"This row is called the ", 3}, {"row."}};
constexpr PageLine kLinesNumberRow[] = {{"This row is called the ", 4}, {"row."}};

// The home keys are lit on page 8 and must go dark again when Previous leads back here. The arrow
// needs no showing, since both neighbouring pages leave it visible.
constexpr PageStep kSteps7[] = {{A::kUnhighlightHomeKeys}, {A::kPointArrow, 1}};
constexpr PageLine kLines7[] = {
    {"The starting position for"},
    {"all typing strokes is the"},
    {"home row. Your fingers should"},
    {"always rest on this row."},
};

// Enter is cleared for a child coming back from page 9. No arrow step is needed, because pages 7
// and 9 both leave it at row 1.
constexpr PageStep kSteps8[] = {{A::kTypingOff}, {A::kUnhighlightEnter}, {A::kHighlightHomeKeys}};
// The 0 says that no row word is wanted, and the key words go between text and tail: "on ", then
// "A", then "). Your right hand rests" on the US keyboard.
constexpr PageLine kLines8[] = {
    {"Your left hand rests on the"},
    {"", 0, " keys (little finger", PageKeys::kLeftHomeKeys},
    {"on ", 0, "). Your right hand rests", PageKeys::kLeftLittleHome},
    {"on the ", 0, " keys (little", PageKeys::kRightHomeKeys},
    {"finger on ", 0, "). Place your", PageKeys::kRightLittleHome},
    {"hands in the home position."},
};

// Clears what either neighbour lit: the home keys when coming from page 8, the space bar when
// coming back from page 10. Page 10 also moved the arrow to row 5, so it is pointed at row 1
// again.
constexpr PageStep kSteps9[] = {
    {A::kUnhighlightSpace}, {A::kUnhighlightHomeKeys}, {A::kPointArrow, 1}, {A::kHighlightEnter}};
constexpr PageLine kLines9[] = {
    {"The Enter key is used to "},
    {"tell the computer you are"},
    {"done typing something. Use"},
    {"the ", 0, " finger of the", PageKeys::kEnterFinger},
    {"", 0, " hand.", PageKeys::kEnterHand},
    {""},
    {"Press Enter a few times."},
};

// Enter is left lit by page 9 and the Shift keys by page 11, so both are cleared here. Row 5 is
// valid for the arrow only; row words stop at 4.
constexpr PageStep kSteps10[] = {{A::kUnhighlightEnter},
                                 {A::kPointArrow, 5},
                                 {A::kUnhighlightLeftShift},
                                 {A::kUnhighlightRightShift},
                                 {A::kHighlightSpace}};
constexpr PageLine kLines10[] = {
    {"The space bar is used to"},
    {"put spaces between letters"},
    {"and words. You hit the space"},
    {"bar with your right thumb."},
    {""},
    {"Tap the space bar a few times."},
};

// The space bar is still lit after page 10, and the arrow still at row 5.
constexpr PageStep kSteps11[] = {{A::kUnhighlightSpace},
                                 {A::kTypingOff},
                                 {A::kPointArrow, 3},
                                 {A::kHighlightLeftShift},
                                 {A::kHighlightRightShift}};
constexpr PageLine kLines11[] = {
    {"On both ends of the bottom"}, {"row are Shift keys. Find"},    {"them. If you type a letter"},
    {"without pressing Shift, a"},  {"lower case letter is typed."},
};

// Lighting a Shift key that is already lit does no harm: requests are not counted, so the single
// unhighlight on page 14 still clears it.
constexpr PageStep kSteps12[] = {{A::kHighlightLeftShift}, {A::kHighlightRightShift}};
constexpr PageLine kLines12[] = {
    {"If you hold down Shift and"}, {"press a letter, the upper"},
    {"case letter is typed."},      {""},
    {"Note two characters are on"}, {"the number and symbol keys."},
};

// The arrow still points at the bottom row from page 11; Previous from 14 shows it again.
constexpr PageStep kSteps13[] = {
    {A::kShowArrow}, {A::kHighlightLeftShift}, {A::kHighlightRightShift}};
constexpr PageLine kLines13[] = {
    {"If you press one of these"},    {"keys without Shift, the"},
    {"character on the lower part"},  {"of the key is typed. If Shift"},
    {"is held and the key pressed,"}, {"the upper character is typed."},
};

// Moving on from this page ends the lesson, so nothing after it would clear these marks.
constexpr PageStep kSteps14[] = {
    {A::kHideArrow}, {A::kUnhighlightLeftShift}, {A::kUnhighlightRightShift}};
constexpr PageLine kLines14[] = {
    {"More on the Shift keys later."}, {""},
    {"Right now, we'll return to "},   {"the selection menu where "},
    {"you can pick which row of"},     {"keys you want to learn."},
};

// The position is the page number: the ninth entry is page 9. The steps of a page undo the marks
// of the pages on both sides of it, so moving or inserting a page means checking its neighbours'
// steps too.
constexpr LessonPage kKeyboardLayout[] = {
    {{}, kLines1},
    {kSteps2, kLines2},
    {kStepsHomeRow, kLinesHomeRow},
    {kStepsTopRow, kLinesTopRow},
    {kStepsBottomRow, kLinesBottomRow},
    {kStepsNumberRow, kLinesNumberRow},
    {kSteps7, kLines7},
    {kSteps8, kLines8},
    {kSteps9, kLines9, PageEnd::kTryKey, key::kEnter},
    {kSteps10, kLines10, PageEnd::kTryKey, key::kSpace},
    {kSteps11, kLines11},
    {kSteps12, kLines12},
    {kSteps13, kLines13},
    {kSteps14, kLines14},
};

// Row lessons: two pages to read, then the key steps take the display.

constexpr PageStep kRowSteps1[] = {
    {A::kUnhighlightHomeKeys}, {A::kShowArrow}, {A::kPointArrow, kLessonRow}};
constexpr PageLine kRowLines1[] = {
    {"Learn keys of ", kLessonRow, " row."}, {""},
    {"When typing, let your fingers"},       {"find the keys while you look"},
    {"at the screen to see where"},          {"the keys are."},
};

// The arrow goes to the home row here whatever row is being learned; the pages before and after
// point it back at the lesson's row.
constexpr PageStep kRowSteps2[] = {{A::kHighlightHomeKeys}, {A::kPointArrow, 1}};
constexpr PageLine kRowLines2[] = {
    {"Make sure your hands are in"},
    {"home position before starting."},
};

// The home keys are cleared before the key steps begin, so that their marks do not mix with the
// key being asked for. Hiding the page buttons keeps the child from turning away from the steps.
constexpr PageStep kRowSteps3[] = {
    {A::kPointArrow, kLessonRow}, {A::kUnhighlightHomeKeys}, {A::kHideNextPrevious}};

// The last entry prints no lines of its own: what appears on the display then comes from the key
// steps.
constexpr LessonPage kRowLesson[] = {
    {kRowSteps1, kRowLines1},
    {kRowSteps2, kRowLines2},
    {kRowSteps3, {}, PageEnd::kStartKeySteps},
};

}  // namespace

// An ordinary line passes kNone and gets an empty string, so the caller can append the result
// without a test.
std::string PageKeyWords(const KeyTables& keys, PageKeys which) {
    const KeyboardDescription& keyboard = *keys.keyboard;
    // One finger number yields both Enter words: FingerInHand gives the place in the hand,
    // HandOfFinger the hand.
    const int enterFinger = EnterFinger(keyboard);
    switch (which) {
        case PageKeys::kNone:
            return "";
        case PageKeys::kLeftHomeKeys:
            return HomeKeyCaptions(keyboard, kLeftHand, false);
        case PageKeys::kRightHomeKeys:
            return HomeKeyCaptions(keyboard, kRightHand, false);
        case PageKeys::kLeftLittleHome:
            return HomeKeyCaptions(keyboard, kLeftHand, true);
        case PageKeys::kRightLittleHome:
            return HomeKeyCaptions(keyboard, kRightHand, true);
        case PageKeys::kEnterFinger:
            return keys.fingerName.Lookup(FingerInHand(enterFinger));
        case PageKeys::kEnterHand:
            return keys.handName.Lookup(HandOfFinger(enterFinger));
    }
    return "";
}

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const LessonPage> KeyboardLayoutPages() {
    return kKeyboardLayout;
}
std::span<const LessonPage> RowLessonPages() {
    return kRowLesson;
}
