// Opening a lesson and turning its pages. The page texts and their marks are data
// (lesson_pages); this file carries them out. Once a row lesson's key steps begin, the typing
// input handler leads it to its end.
#include "lessons/lessons.h"

#include <string>

#include "app/operations/mode_controller.h"
#include "drills/finger_guidance.h"
#include "keyboard/key_announcement.h"
#include "keyboard/onscreen_keyboard.h"
#include "lessons/lesson_pages.h"
#include "platform/control.h"

namespace {

// Only kLessonRow is replaced: in the lesson for row 2, -1 becomes 2, while a fixed row such as 1
// stays 1.
int RowOf(const MainWindow& w, int row) {
    return row == kLessonRow ? w.target.currentRow : row;
}

void RunStep(MainWindow& w, const PageStep& step) {
    switch (step.action) {
        case PageAction::kPointArrow:
            PointArrowAtRow(w, RowOf(w, step.row));
            break;
        case PageAction::kShowArrow:
            platform::Show(*w.imgArrow);
            break;
        case PageAction::kHideArrow:
            platform::Hide(*w.imgArrow);
            break;
        case PageAction::kTypingOff:
            w.input.typingEnabled = 0;
            break;
        case PageAction::kHighlightHomeKeys:
            HighlightHomeKeys(w);
            break;
        case PageAction::kUnhighlightHomeKeys:
            UnhighlightHomeKeys(w);
            break;
        case PageAction::kHighlightEnter:
            HighlightEnter(w);
            break;
        case PageAction::kUnhighlightEnter:
            UnhighlightEnter(w);
            break;
        case PageAction::kHighlightSpace:
            HighlightSpace(w);
            break;
        case PageAction::kUnhighlightSpace:
            UnhighlightSpace(w);
            break;
        case PageAction::kHighlightLeftShift:
            HighlightLeftShift(w);
            break;
        case PageAction::kUnhighlightLeftShift:
            UnhighlightLeftShift(w);
            break;
        case PageAction::kHighlightRightShift:
            HighlightRightShift(w);
            break;
        case PageAction::kUnhighlightRightShift:
            UnhighlightRightShift(w);
            break;
        case PageAction::kHideNextPrevious:
            HideNextPrevious(w);
            break;
    }
}

void PrintLine(MainWindow& w, const PageLine& line) {
    std::string text = line.text;
    // 0 means no word and must not reach rowWord as a row number.
    if (line.wordOfRow != 0) text += w.keys.rowWord(RowOf(w, line.wordOfRow));
    w.picDisplay->Print(text + PageKeyWords(w.keys, line.keys) + line.tail);
}

// The Next button that held the focus is hidden now; the display takes the typing.
void StartKeySteps(MainWindow& w) {
    // Turning the page switched typing off, so it has to be switched on again here. Hand 1, finger
    // 1, offset 0 is where the round of AdvanceRowLesson begins: four fingers unshifted, the same
    // four at offset 4, then hand 2.
    w.input.typingEnabled = 1;
    w.target.currentHand = 1;
    w.target.currentFinger = 1;
    w.target.shiftOffset = 0;
    ShowFingerKeys(w);
    platform::Focus(*w.picDisplay);
}

// The order matters: the steps set the marks and the lines fill the cleared display before the
// page's end arms a key or starts the key steps, which print below them.
void ShowPage(MainWindow& w, const LessonPage& page) {
    for (const PageStep& step : page.steps) RunStep(w, step);
    for (const PageLine& line : page.lines) PrintLine(w, line);
    switch (page.end) {
        case PageEnd::kRead:
            break;
        case PageEnd::kTryKey:
            w.input.typingEnabled = 1;
            // HandleTypedKey compares each press with this code. The layout lesson keeps
            // keyStepActive at 0, so presses are not counted and only the page buttons move the
            // child on.
            w.input.expectedKey = static_cast<int16_t>(page.key);
            AnnounceKeyToType(w, page.key);
            platform::Focus(*w.picDisplay);
            break;
        case PageEnd::kStartKeySteps:
            StartKeySteps(w);
            break;
    }
}

void ShowKeyboardLayoutPage(MainWindow& w) {
    const auto pages = KeyboardLayoutPages();
    const auto number = static_cast<std::size_t>(w.lesson.lessonPage);
    // Next on page 14 asks for page 15, which ends the lesson. The page number must be at least 1,
    // or number - 1 would wrap round; TurnLessonPage sees to that.
    if (number > pages.size()) {
        StopActivity(w);
        return;
    }
    ShowPage(w, pages[number - 1]);
}

// A row lesson hides its page buttons on its last page, so no later page is ever asked for.
void ShowRowLessonPage(MainWindow& w) {
    // Set from the first page on, but without effect while the child reads, because typing stays
    // off until StartKeySteps.
    w.input.keyStepActive = 1;
    const auto pages = RowLessonPages();
    const auto number = static_cast<std::size_t>(w.lesson.lessonPage);
    if (number <= pages.size()) ShowPage(w, pages[number - 1]);
}

}  // namespace

// Index 0 is the Keyboard Layout lesson and any other index is the row to learn. The page starts
// at 0 so that the turn at the end brings it to 1.
void StartLesson(MainWindow& w, int index) {
    w.input.keyStepActive = 0;
    w.target.currentRow = static_cast<int16_t>(index);
    w.lesson.lessonPage = 0;
    w.lesson.inLesson = 1;
    w.picDisplay->Clear();
    platform::Show(*w.picDisplay);
    ShowNextPrevious(w);
    for (int i = 0; i <= 4; ++i) {
        if (auto* button = w.cmdLearn(i)) platform::Enable(*button, false);
    }
    TurnLessonPage(w, 1);
}

// Going back from page 1 stays there and draws it again. Any direction other than 0 goes on.
void TurnLessonPage(MainWindow& w, int direction) {
    auto& page = w.lesson.lessonPage;
    if (direction == 0) {
        if (--page < 1) page = 1;
    } else {
        ++page;
    }
    // Must come before the page is shown, since a page that wants typing switches it on itself.
    // Otherwise the judging of page 9 would carry over to page 8.
    w.input.typingEnabled = 0;
    w.picDisplay->Clear();
    if (w.target.currentRow == 0) {
        ShowKeyboardLayoutPage(w);
    } else {
        ShowRowLessonPage(w);
    }
}
