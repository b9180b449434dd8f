/*
 * Drives a real CheckBox in a host window, by mouse click and by SetTicked, and checks when its
 * onClick handler runs. The fixture's handler appends the ticked state it finds to seen, so the
 * length of seen gives the number of runs and its values the state at each one. Tests clear seen
 * before the step they measure. The last test reads the look back through Qt: property, grabbed
 * pixels, palette and font.
 */
#include "platform/check_box.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "platform/control.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::CheckBox;

struct CheckBoxTest : testing::Test {
    CheckBoxTest() {
        // In twips, 15 to a pixel: 1455 by 375 makes a box of 97 by 25 pixels, so a click at
        // height() / 2 lands at y 12.
        platform::Place(*box, {480, 360, 1455, 375});
        box->show();
        box->onClick = [this] { seen.push_back(box->IsTicked()); };
    }
    HostWindow host;
    CheckBox* box = new CheckBox(&host.window, {"Home Row",
                                                platform::colours::kYellow,
                                                platform::colours::kBlack,
                                                {"MS Sans Serif", 9.75, true, false}});
    std::vector<bool> seen;  // the ticked state each handler run found
};

TEST_F(CheckBoxTest, HandlerRunsOncePerChangeByClickOrFromCode) {
    enum class How { kClick, kTickFromCode, kUntickFromCode };
    struct Case {
        const char* name;
        How how;
        std::vector<bool> seen;
    };
    // The rows share one box and run in order. Each starts from the tick the row before left, so
    // moving or removing one can break the later ones.
    const Case cases[] = {
        {"a click ticks it", How::kClick, {true}},
        {"ticking a ticked box changes nothing", How::kTickFromCode, {}},
        {"unticking from code", How::kUntickFromCode, {false}},
        {"unticking an unticked box changes nothing", How::kUntickFromCode, {}},
        {"ticking from code", How::kTickFromCode, {true}},
        {"a click unticks it", How::kClick, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        switch (c.how) {
            case How::kClick:
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(8, box->height() / 2));
                break;
            case How::kTickFromCode:
                box->SetTicked(true);
                break;
            case How::kUntickFromCode:
                box->SetTicked(false);
                break;
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(CheckBoxTest, HandlerThatTicksTheBoxAgainRunsOnceMore) {
    // As the row boxes do: the last ticked row may not be unticked.
    box->SetTicked(true);
    seen.clear();
    box->onClick = [this] {
        // The state goes into seen before the nested SetTicked(true) runs this same handler again,
        // which gives false, then true. The second run finds the box ticked and stops there.
        seen.push_back(box->IsTicked());
        if (!box->IsTicked()) box->SetTicked(true);
    };
    struct Case {
        const char* name;
        std::function<void()> untick;
    };
    const Case cases[] = {
        {"by a click",
         [this] {
             QTest::mouseClick(box, Qt::LeftButton, {}, {8, 12});
         }},
        {"from code", [this] { box->SetTicked(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.untick();
        EXPECT_EQ(seen, (std::vector<bool>{false, true}));
        EXPECT_TRUE(box->isChecked());
    }
}

TEST_F(CheckBoxTest, CaptionAndLook) {
    EXPECT_EQ(box->property("caption").toString(), "Home Row");
    EXPECT_EQ(box->grab().toImage().pixelColor(box->width() - 3, 3), QColor(255, 255, 0));
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(box->font().bold());
}

}  // namespace
