// The pages of the Learn Keyboard lessons as data: for each page, the steps that set up the
// on-screen keyboard and the row arrow, the lines it prints, and what the child may do then.
// The keys a page names by caption or finger come from the keyboard taught. Plain C++: the
// steps are carried out by lessons.cpp, which owns the window.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "keyboard/key_layout.h"

// A row number that stands for the row of the lesson being taken (currentRow).
inline constexpr int kLessonRow = -1;

enum class PageAction : std::uint8_t {
    kPointArrow,  // at `row`, visibility kept
    kShowArrow,
    kHideArrow,
    kTypingOff,
    kHighlightHomeKeys,
    kUnhighlightHomeKeys,
    kHighlightEnter,
    kUnhighlightEnter,
    kHighlightSpace,
    kUnhighlightSpace,
    kHighlightLeftShift,
    kUnhighlightLeftShift,
    kHighlightRightShift,
    kUnhighlightRightShift,
    kHideNextPrevious,
};

struct PageStep {
    PageAction action;
    int row = 0;  // for kPointArrow: lesson row 1..5, or kLessonRow
};

// Words a line takes from the keyboard taught.
enum class PageKeys : std::uint8_t {
    kNone,
    kLeftHomeKeys,     // the left hand's home keys, a blank between: "A S D F"
    kRightHomeKeys,    // "J K L ;"
    kLeftLittleHome,   // the home key of the left little finger: "A"
    kRightLittleHome,  // ";"
    kEnterFinger,      // the finger that presses Enter: "little"
    kEnterHand,        // and its hand: "right"
};

// One printed line: its text, then, when wordOfRow is not 0, that row's word, then the words
// `keys` names, then `tail`.
struct PageLine {
    const char* text;
    int wordOfRow = 0;  // lesson row 1..4, or kLessonRow
    const char* tail = "";
    PageKeys keys = PageKeys::kNone;
};

// The words for `which` on the keyboard of `keys` (its captions, hand and finger names).
std::string PageKeyWords(const KeyTables& keys, PageKeys which);

enum class PageEnd : std::uint8_t {
    kRead,           // nothing to type
    kTryKey,         // judge presses of `key` until the page is turned
    kStartKeySteps,  // the finger key steps of the lesson's row begin
};

struct LessonPage {
    std::span<const PageStep> steps;
    std::span<const PageLine> lines;
    PageEnd end = PageEnd::kRead;
    int key = 0;  // for kTryKey
};

// Page n is entry n - 1.
std::span<const LessonPage> KeyboardLayoutPages();  // the fourteen pages
std::span<const LessonPage> RowLessonPages();       // the three pages of every row lesson
