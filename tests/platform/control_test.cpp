/*
 * Checks the free functions that place, name, show, focus, order and stack Qt widgets. Placement
 * keeps the twips it was given in dynamic properties beside the rounded pixel geometry, and the
 * tests read both back. The tab and stacking tests pass one list to a platform function, then ask
 * Qt itself for the outcome: the focus after real Tab keys, the order of the parent's children,
 * and childAt.
 */
#include "platform/control.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/buttons.h"
#include "platform/frame.h"
#include "platform/surface.h"
#include "tests/platform/widget_host.h"

namespace {

TEST(Control, PlacementRecordsTheTwipsGivenNotRoundedPixels) {
    HostWindow host;
    QWidget control(&host.window);
    // 1003 and 7 are no whole number of pixels: the properties must still read them back.
    platform::Place(control, {1003, 7, 2655, 494});
    EXPECT_EQ(control.property("twipLeft").toInt(), 1003);
    EXPECT_EQ(control.property("twipTop").toInt(), 7);
    EXPECT_EQ(control.property("twipWidth").toInt(), 2655);
    EXPECT_EQ(control.property("twipHeight").toInt(), 494);
    // At 15 twips to the pixel, 1003 gives 66.87 and so 67, 7 gives 0.47 and so 0, 2655 is exactly
    // 177, and 494 gives 32.93 and so 33.
    EXPECT_EQ(control.geometry(), QRect(67, 0, 177, 33));

    // A move in one direction must leave the other one alone: 1322 / 15 is 88.13, so y becomes 88
    // while x stays 67.
    platform::SetTop(control, 1322);
    EXPECT_EQ(control.property("twipTop").toInt(), 1322);
    EXPECT_EQ(control.property("twipLeft").toInt(), 1003);
    EXPECT_EQ(control.pos(), QPoint(67, 88));

    platform::SetLeft(control, 0);
    EXPECT_EQ(control.property("twipLeft").toInt(), 0);
    EXPECT_EQ(control.pos(), QPoint(0, 88));

    const platform::TwipRect placed = platform::Placement(control);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 1322);
    EXPECT_EQ(placed.width, 2655);
    EXPECT_EQ(placed.height, 494);
}

TEST(Control, ChildrenArePlacedFromTheirContainersCorner) {
    HostWindow host;
    platform::Frame frame(&host.window, {});
    platform::Place(frame, {3240, 960, 3375, 3615});
    QWidget child(&frame);
    platform::Place(child, {360, 480, 2655, 495});
    EXPECT_EQ(child.mapTo(&host.window, QPoint(0, 0)), QPoint(216 + 24, 64 + 32));
}

TEST(Control, NamesAreLayoutNamesAndGroupMembersCarryTheirIndex) {
    QWidget single;
    QWidget member;
    platform::Name(single, "picDisplay");
    platform::Name(member, "cmdKey", 76);
    EXPECT_EQ(single.objectName(), "picDisplay");
    EXPECT_EQ(member.objectName(), "cmdKey(76)");
}

TEST(Control, ShownIsTheControlsOwnFlagWhateverItsContainer) {
    HostWindow host;
    QWidget container(&host.window);
    QWidget control(&container);
    platform::Hide(container);
    platform::Show(control);
    // Qt's isVisible() is false while an ancestor is hidden, so it cannot tell whether the control
    // itself was shown; IsShown must.
    EXPECT_TRUE(platform::IsShown(control));
    EXPECT_FALSE(control.isVisible());
    platform::Hide(control);
    EXPECT_FALSE(platform::IsShown(control));
}

TEST(Control, EnableAndFocus) {
    HostWindow host;
    QPushButton button("OK", &host.window);
    button.show();
    platform::Enable(button, false);
    EXPECT_FALSE(button.isEnabled());
    platform::Enable(button, true);
    platform::Focus(button);
    EXPECT_TRUE(button.hasFocus());
}

// Where the Tab key leads from each control in turn, starting at the first.
std::vector<QWidget*> TabRound(QWidget* first, int presses) {
    first->setFocus();
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < presses; ++i) {
        // The key goes to whichever widget has the focus now, so the round follows Qt's own chain.
        // The result holds presses + 1 entries, the starting control included.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    return visited;
}

TEST(Control, TabFollowsTheTabIndexAndSkipsWhatHasNoTabStop) {
    HostWindow host;
    // Created in another order than the tabbing, so the order must come from SetTabOrder.
    QPushButton third("3", &host.window);
    QPushButton skipped("no tab stop", &host.window);
    QPushButton first("1", &host.window);
    QWidget plain(&host.window);  // a drawing area's sort: by default only a click focuses it
    plain.setFocusPolicy(Qt::ClickFocus);
    for (QWidget* w : std::vector<QWidget*>{&third, &skipped, &first, &plain}) w->show();

    // Listing plain also raises it from click focus to strong focus, so the tab stop of skipped is
    // taken away after the listing, not before.
    platform::SetTabOrder({&first, &plain, &skipped, &third});
    platform::SkipTabStop(skipped);
    EXPECT_EQ(plain.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(skipped.focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(TabRound(&first, 3), (std::vector<QWidget*>{&first, &plain, &third, &first}));
}

int StackPosition(const QWidget& control) {
    // Qt paints sibling widgets in list order, so a higher index means nearer the front.
    return static_cast<int>(control.parentWidget()->children().indexOf(&control));
}

TEST(Control, StackingPutsTheFirstListedInFrontAndSurfacesBehindAll) {
    HostWindow host;
    platform::Shape shape(&host.window, {});
    platform::Label label(&host.window, {});
    QPushButton speed("fraSpeed", &host.window);
    QPushButton display("picDisplay", &host.window);
    platform::Image image(&host.window, "");
    QPushButton keys("picKeys", &host.window);

    // Label, image and shape drop behind the buttons even where the list names them earlier, as
    // label is named before display and keys. Among themselves they keep the list's order.
    platform::StackFrontToBack({&speed, &label, &display, &keys, &image, &shape});
    // Front to back: speed, display, keys, then label, image, shape.
    EXPECT_GT(StackPosition(speed), StackPosition(display));
    EXPECT_GT(StackPosition(display), StackPosition(keys));
    EXPECT_GT(StackPosition(keys), StackPosition(label));
    EXPECT_GT(StackPosition(label), StackPosition(image));
    EXPECT_GT(StackPosition(image), StackPosition(shape));

    // Where two overlap, the click goes to the one in front.
    for (QWidget* w : std::vector<QWidget*>{&speed, &display, &keys}) {
        // 1500 twips are 100 pixels, so (50, 50) lies inside each of the three. childAt passes
        // over hidden widgets, hence the show().
        platform::Place(*w, {0, 0, 1500, 1500});
        w->show();
    }
    EXPECT_EQ(host.window.childAt(50, 50), &speed);
}

}  // namespace
