/*
 * Checks a window against a running Qt application: its size and position in twips, 15 to the
 * pixel, which key presses reach its own handler, what its close box does, and how the event loop
 * ends. The key tests share a fixture holding a window with a button and a drawing area, and two
 * lists that record which handler saw a key. The windows in the size, key and close tests are made
 * active first, because Qt delivers keys by focus. Handlers are plain assignable members, so a
 * test installs or clears them between steps.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/control.h"
#include "platform/drawing_area.h"
#include "platform/message_box.h"
#include "tests/platform/widget_host.h"
#include "tests/support/message_answerer.h"

namespace {

using platform::Window;

const platform::WindowLook kLook{"Plinkety", 9465, 6690, platform::colours::kDarkRed, ""};

TEST(Window, ClientAreaIsTheLayoutsSize) {
    Window window(kLook);
    ShowActive(window);
    // At 15 twips to the pixel, 9465 by 6690 twips is 631 by 446 pixels, with no remainder to
    // round.
    EXPECT_EQ(window.width(), platform::TwipsToPixels(9465));
    EXPECT_EQ(window.height(), platform::TwipsToPixels(6690));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the border is fixed";
    // The outer size equals the client size in twips, so a frame drawn by the desktop adds nothing
    // to it.
    EXPECT_EQ(window.OuterWidth(), 9465);
    EXPECT_EQ(window.OuterHeight(), 6690);
    EXPECT_EQ(window.windowTitle(), "Plinkety");
    EXPECT_EQ(window.backColor(), QColor(192, 0, 0));
    EXPECT_EQ(window.grab().toImage().pixelColor(5, 5), QColor(192, 0, 0));
}

TEST(Window, ScreenSizeAndMovesAreInTwips) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(platform::ScreenWidth(), screen.width() * 15);
    EXPECT_EQ(platform::ScreenHeight(), screen.height() * 15);
    Window window(kLook);
    window.MoveTo(1500, 750);
    EXPECT_EQ(window.pos(), QPoint(100, 50));
}

struct WindowKeys : testing::Test {
    WindowKeys() {
        window.onKeyPress = [this](int code) { windowCodes.push_back(code); };
        platform::Place(*button, {120, 120, 1095, 495});
        platform::Place(*area, {120, 1200, 3000, 1500});
        area->onKeyPress = [this](int code) { areaCodes.push_back(code); };
        ShowActive(window);
    }
    // Declared before the controls because their initialisers take its address as parent. As their
    // parent it also deletes them, so the fixture must not.
    Window window{kLook};
    QPushButton* button = new QPushButton("E&xit", &window);
    platform::DrawingArea* area = new platform::DrawingArea(&window, {});
    std::vector<int> windowCodes;
    std::vector<int> areaCodes;
};

TEST_F(WindowKeys, FiresOnlyWhenNoControlHasTheFocus) {
    // Activating a window may hand the focus to one of its controls, which would then take the
    // keys meant for the window itself.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QTest::keyClick(&window, 'k');
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(windowCodes, (std::vector<int>{'k', 13}));
}

// Qt offers a key press that a control ignores to its parent next. The button case therefore shows
// that the window stays silent even about a key its focused child did not want.
TEST_F(WindowKeys, LeavesAKeyToTheControlThatHasTheFocus) {
    struct Case {
        const char* name;
        QWidget* focused;
        std::vector<int> areaSees;
    };
    const Case cases[] = {
        {"a button, which ignores letters", button, {}},
        {"a drawing area, which takes them", area, {'k'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window's list is not cleared between cases, since it has to stay empty through both.
        areaCodes.clear();
        c.focused->setFocus();
        ASSERT_TRUE(c.focused->hasFocus());
        QTest::keyClick(c.focused, 'k');
        EXPECT_TRUE(windowCodes.empty());
        EXPECT_EQ(areaCodes, c.areaSees);
    }
}

TEST_F(WindowKeys, AShiftPressIsNoKeyPress) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QTest::keyClick(&window, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(windowCodes.empty());
}

TEST(Window, CloseBoxAsksTheProgramWhenItListens) {
    Window window(kLook);
    ShowActive(window);
    int asked = 0;
    window.onClose = [&] { ++asked; };
    // close() returns false when the close event is refused, which is how a listening program
    // keeps the window open until it decides for itself.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.isVisible()) << "the program decides, not the close box";

    window.onClose = nullptr;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST(Window, EndEventLoopEndsItWithTheStatus) {
    // A zero timer fires once exec() is running, so the loop exists by the time it is told to end.
    QTimer::singleShot(0, [] { platform::EndEventLoop(3); });
    EXPECT_EQ(QApplication::exec(), 3);
}

TEST(Window, EndEventLoopWithNoLoopRunningLeavesLaterMessagesModal) {
    // An end request that lingered would stop the next loop to start, here the message box's own,
    // and the box would return unseen.
    platform::EndEventLoop(0);
    MessageAnswerer answerer;
    platform::ShowMessage(nullptr, "still here", "Plinkety");
    ASSERT_EQ(answerer.seen().size(), 1u) << "the message box returned without being shown";
    EXPECT_EQ(answerer.seen()[0].text, "still here");
}

}  // namespace
