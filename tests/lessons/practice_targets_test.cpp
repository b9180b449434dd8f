// Keyboard Practice: every target is one key typed three times, after which a new target
// and its explanation follow, without end.
#include <set>

#include "drills/program_chance.h"
#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"

namespace {

class PracticeTargets : public LessonWindow {};

TEST_F(PracticeTargets, EveryThirdRightPressDrawsANewOneKeyTarget) {
    ClickControl("cmdMenu(1)");
    SeedRandom(7);  // a known run of targets, so that a repeated one cannot pass for new
    ClickControl("cmdOK");
    std::set<QString> targets;
    for (int target = 1; target <= 6; ++target) {
        SCOPED_TRACE(target);
        const QString shown = Display();
        targets.insert(shown);
        ASSERT_TRUE(shown.startsWith("Use the ")) << shown.toStdString();
        EXPECT_EQ(shown.count("Press "), 1);
        EXPECT_TRUE(shown.endsWith(" three times: ")) << "the last target's echo was left";
        EXPECT_EQ(w().finger.fingerKeyCount, 1);
        EXPECT_TRUE(KeyLit(w().input.expectedKey));
        EXPECT_EQ(Focused(), Control("picDisplay"));

        sounds_.Clear();
        const int key = w().input.expectedKey;
        Press(key == 'q' ? 'w' : 'q');
        PressExpected(3);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"uhoh", "ding", "ding", "ding"}));
        EXPECT_EQ(w().input.pressCount, 0);
        EXPECT_EQ(w().input.typingEnabled, 1) << "practice ended by itself";
    }
    EXPECT_GT(targets.size(), 1u) << "no new target was drawn";
}

}  // namespace
