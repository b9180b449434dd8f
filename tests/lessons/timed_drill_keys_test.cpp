// Keys in the Timed Drill's text box: taken while the attempt runs, Enter ends it, and once
// it has ended the box takes no more.
#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"

namespace {

class TimedDrillKeys : public LessonWindow {};

TEST_F(TimedDrillKeys, EnterEndsTheAttemptAndLaterKeysAreDropped) {
    ClickControl("cmdMenu(4)");
    QWidget* box = Control("txtTime");
    ASSERT_EQ(Focused(), box);
    Type(box, "cat dog");
    EXPECT_EQ(box->property("text").toString(), "cat dog");
    EXPECT_TRUE(Sounds().empty()) << "free typing is not judged";

    TypeEnter(box);
    EXPECT_TRUE(Seen(Control("fraSpeed")));
    EXPECT_EQ(LastSound(), (PlayedSound{"tada", 0}));
    EXPECT_EQ(w().input.typingEnabled, 0);

    const QString ended = box->property("text").toString();
    EXPECT_TRUE(ended.startsWith("cat dog"));
    Type(box, "x");
    TypeEnter(box);
    EXPECT_EQ(box->property("text").toString(), ended) << "a key was taken after the end";
}

}  // namespace
