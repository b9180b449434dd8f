// The two pages a row lesson shows before its key steps, and the hand-over on the third.
#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"

namespace {

// One number serves both as the cmdLearn index that opens a lesson and as the row handed to
// rowTop, so the two numberings must stay the same.
constexpr int kHomeRow = 1;
constexpr int kTopRow = 2;
constexpr int kNumberRow = 4;
constexpr int kAnyKeys[] = {'a', 13, 32};

class RowLessonPages : public LessonWindow {
  protected:
    void ExpectArrowAt(int row) {
        // The expected height comes from the program's own row table, so the check follows the row
        // and not a fixed pixel position.
        EXPECT_TRUE(ArrowSeen());
        EXPECT_EQ(ArrowTop(), w().keys.rowTop(row));
    }
};

TEST_F(RowLessonPages, TheNumberRowLessonNamesItsRowThenAsksForTheHomePosition) {
    OpenLesson(kNumberRow);
    EXPECT_EQ(Display().toStdString(),
              "Learn keys of number row.\n\nWhen typing, let your fingers\nfind the keys while "
              "you look\nat the screen to see where\nthe keys are.\n");
    ExpectArrowAt(kNumberRow);
    EXPECT_TRUE(HomeKeysUnlit());
    EXPECT_EQ(w().input.typingEnabled, 0);
    // Already 1 while typingEnabled is still 0, so this flag alone does not mean that keys are
    // judged.
    EXPECT_EQ(w().input.keyStepActive, 1);

    Next();
    EXPECT_EQ(Display().toStdString(),
              "Make sure your hands are in\nhome position before starting.\n");
    // The arrow leaves the lesson's own row here, because page two is about where the hands rest.
    ExpectArrowAt(kHomeRow);
    EXPECT_TRUE(HomeKeysLit());
}

TEST_F(RowLessonPages, PreviousOnPageTwoShowsPageOneAsBefore) {
    OpenLesson(kTopRow);
    const QString first = Display();
    Next();
    Previous();
    EXPECT_EQ(w().lesson.lessonPage, 1);
    EXPECT_EQ(Display(), first);
    // Page two lit the home keys, so going back has to put them out as well as restore the text.
    EXPECT_TRUE(HomeKeysUnlit());
    ExpectArrowAt(kTopRow);
}

TEST_F(RowLessonPages, KeysOnTheReadingPagesAreIgnored) {
    OpenLesson(kHomeRow);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QString text = Display();
        // Sent straight to the display: Enter or space in a focused button could press it and turn
        // the page.
        for (int code : kAnyKeys) PressInto(Control("picDisplay"), code);
        EXPECT_TRUE(Sounds().empty());
        EXPECT_EQ(Display(), text);
        Next();
    }
}

TEST_F(RowLessonPages, PageThreeHandsTheDisplayToTheKeySteps) {
    OpenLesson(kTopRow);
    Next();
    Next();
    for (int i = 0; i <= 1; ++i) {
        EXPECT_FALSE(Seen(Control("cmdNext", i)));
        EXPECT_FALSE(Seen(Control("lblNext", i)));
    }
    EXPECT_EQ(Focused(), Control("picDisplay")) << "the hidden Next button kept the focus";
    EXPECT_TRUE(HomeKeysUnlit());
    ExpectArrowAt(kTopRow);
    EXPECT_EQ(w().input.typingEnabled, 1);
    EXPECT_EQ(w().target.currentHand, 1);
    EXPECT_EQ(w().target.currentFinger, 1);
    EXPECT_EQ(w().target.shiftOffset, 0);
    EXPECT_TRUE(Display().startsWith("The little finger of the \nleft hand is used to "))
        << Display().toStdString();
    EXPECT_TRUE(KeyLit(w().input.expectedKey));
    EXPECT_TRUE(LessonButtonsEnabled(false));

    PressExpected();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ding"});
    // One right press counts towards the target without finishing it, since a target asks for its
    // key three times.
    EXPECT_EQ(w().input.pressCount, 1);
}

}  // namespace
