// The two windows as laid out: where the keys of the on-screen keyboard and the other controls
// sit, which control lies in front, what the Tab key visits, and that a click on a key never
// takes the typing focus from the display. Driven through the real windows, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/control.h"
#include "tests/support/controls.h"
#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"

namespace {

// Each test gets a freshly started program. A fatal failure in SetUp keeps gtest from running the
// test's body, so the tests can use the windows without checking again that the program started.
struct Layout : testing::Test {
    void SetUp() override { ASSERT_TRUE(run.Started()); }
    QWidget* Main() { return run.window(); }
    QWidget* About() { return run.About(); }
    QWidget* Control(const std::string& name) { return run.Control(name); }
    // Qt reports a focus widget only while one of the program's windows is active, so tests that
    // read the focus wait for that first.
    void MakeActive(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Declared before the program so that it is in place when the program starts and is still
    // there when it closes.
    MessageAnswerer answerer;
    RunningProgram run;
};

// Where a control belongs, in twips from the top left of its container. A null caption means that
// the caption is not compared; "" means that it must be empty.
struct Placed {
    const char* name;
    const char* caption;
    int left, top, width, height;
};

// Fifteen twips make one pixel, as at 96 pixels to the inch: a key of 615 is 41 pixels wide.
// Dividing by 15.0 keeps the fraction for lround, where a whole-number division would cut it off.
int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Checks a place twice: the twips the control remembers and the pixels it really occupies. For
// cmdKey(52), 960, 120, 615, 615 must give a rectangle at 64, 8 of 41 by 41. One without the other
// would miss a control that was moved but kept its old numbers, or the reverse.
void ExpectPlaced(QWidget* window, const Placed& p) {
    SCOPED_TRACE(p.name);
    QWidget* control = Find(window, p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(TwipProperty(control, "twipLeft"), p.left);
    EXPECT_EQ(TwipProperty(control, "twipTop"), p.top);
    EXPECT_EQ(TwipProperty(control, "twipWidth"), p.width);
    EXPECT_EQ(TwipProperty(control, "twipHeight"), p.height);
    EXPECT_EQ(control->geometry(),
              QRect(Pixels(p.left), Pixels(p.top), Pixels(p.width), Pixels(p.height)));
    if (p.caption != nullptr) {
        EXPECT_EQ(Caption(control).toStdString(), p.caption);
    }
}

// The ends of each row are sampled. Neighbours overlap by one pixel so that their borders fall
// together: the left Shift ends at 720 + 1095 = 1815 while Z starts at 1800, and the ' key ends at
// 8175 while Enter starts at 8160. Moving a key by those 15 twips would open a double line.
TEST_F(Layout, KeysSitInTheirRows) {
    struct Key {
        Placed place;
        double points;
    };
    const Key keys[] = {
        {{"cmdKey(52)", "1", 960, 120, 615, 615}, 14.25},
        {{"cmdKey(63)", "=", 7560, 120, 615, 615}, 14.25},
        {{"cmdKey(64)", "Q", 1200, 720, 615, 615}, 14.25},
        {{"cmdKey(75)", "]", 7800, 720, 615, 615}, 14.25},
        {{"cmdKey(76)", "A", 1560, 1320, 615, 615}, 14.25},
        {{"cmdKey(86)", "'", 7560, 1320, 615, 615}, 14.25},
        {{"cmdKey(87)", "Enter", 8160, 1320, 1215, 615}, 12},
        {{"cmdKey(88)", "Shift", 720, 1920, 1095, 615}, 12},
        {{"cmdKey(89)", "Z", 1800, 1920, 615, 615}, 14.25},
        {{"cmdKey(98)", "/", 7200, 1920, 615, 615}, 14.25},
        {{"cmdKey(99)", "Shift", 7800, 1920, 1095, 615}, 12},
    };
    for (const Key& key : keys) {
        ExpectPlaced(Main(), key.place);
        EXPECT_DOUBLE_EQ(Control(key.place.name)->property("captionFontSize").toDouble(),
                         key.points)
            << key.place.name;
    }
    ExpectPlaced(Main(), {"pnlSpace", "", 2760, 2520, 4215, 615});
    ExpectPlaced(Main(), {"imgArrow", nullptr, 0, 1920, 735, 645});
}

// Goes through all 48 indices, 52 to 99, including the keys whose places are not listed above. A
// single key that accepted focus would take the typing away from the display when clicked.
TEST_F(Layout, EveryKeyIsOnTheKeyboardAndTakesNoFocus) {
    QWidget* keyboard = Control("picKeys");
    for (int index = 52; index <= 99; ++index) {
        QWidget* key = Control("cmdKey(" + std::to_string(index) + ")");
        ASSERT_NE(key, nullptr) << index;
        EXPECT_EQ(key->parentWidget(), keyboard) << index;
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus) << index;
        EXPECT_FALSE(Caption(key).isEmpty()) << index;
    }
    EXPECT_EQ(Control("pnlSpace")->focusPolicy(), Qt::NoFocus);
}

// Places count from the container, so the parent is checked as well: the same numbers in another
// parent would be another spot on the screen. The two OK buttons share one place, as do the
// display and the text box their top left corner, so moving one of a pair means moving the other.
TEST_F(Layout, ControlsSitInTheirContainers) {
    struct InContainer {
        Placed place;
        const char* container;
    };
    const InContainer controls[] = {
        {{"fraMenu", "Choices", 3240, 960, 3375, 3615}, "frmType"},
        {{"cmdMenu(0)", "Learn Keyboard", 360, 480, 2655, 495}, "fraMenu"},
        {{"cmdMenu(4)", "Timed Drill", 360, 2880, 2655, 495}, "fraMenu"},
        {{"cmdHelp(0)", "&Help", 240, 240, 1095, 495}, "fraHelp"},
        {{"cmdExit", "E&xit", 1560, 240, 1095, 495}, "fraHelp"},
        {{"Command1", "Info?", 2880, 240, 1095, 495}, "fraHelp"},
        {{"cmdOK", "&OK", 5640, 6120, 855, 495}, "frmType"},
        {{"cmdOKPractice", "&OK", 5640, 6120, 855, 495}, "frmType"},
        {{"fraSpeed", "Your Speed", 4440, 5040, 3255, 855}, "frmType"},
        {{"lblSpeed", "100 words per minute", 120, 360, 3015, 375}, "fraSpeed"},
        {{"fraDrill", "Practice", 135, 3630, 2535, 2895}, "frmType"},
        {{"chkRow(3)", "Number Row", 480, 1305, 1695, 375}, "fraDrill"},
        {{"chkUC", "Use Shift?", 480, 1770, 1575, 375}, "fraDrill"},
        {{"cmdStop(1)", "", 1440, 2205, 615, 615}, "fraDrill"},
        {{"cmdLearn(4)", "Number Row", 120, 1800, 2295, 375}, "fraLearn"},
        {{"cmdHelp(2)", "&Help", 480, 2220, 615, 615}, "fraLearn"},
        {{"cmdStop(2)", "", 1440, 480, 615, 615}, "fraTime"},
        {{"picDisplay", nullptr, 3000, 3480, 6135, 2535}, "frmType"},
        {{"shpChar", nullptr, 4080, 1320, 255, 255}, "picDisplay"},
        {{"txtTime", nullptr, 3000, 3480, 6255, 2535}, "frmType"},
        {{"lblNext(0)", "Previous", 3600, 6240, 1695, 495}, "frmType"},
        {{"cmdNext(1)", "", 6120, 6120, 615, 495}, "frmType"},
    };
    for (const InContainer& c : controls) {
        ExpectPlaced(Main(), c.place);
        EXPECT_EQ(Control(c.place.name)->parentWidget()->objectName(), c.container) << c.place.name;
    }
}

// In pixels the main window is 631 by 446 and the About box 469 by 333. The colour is checked as a
// property and again in a grabbed picture, since a stored colour need not have been painted; the
// pixel at 5, 5 lies in a corner that no control covers.
TEST_F(Layout, WindowsHaveTheirSizeAndLook) {
    EXPECT_EQ(Main()->size(), QSize(9465 / 15, 6690 / 15));
    EXPECT_EQ(Main()->property("backColor").value<QColor>(), QColor(192, 0, 0));
    EXPECT_FALSE(Main()->windowIcon().isNull());
    EXPECT_EQ(About()->size(), QSize(7035 / 15, 4995 / 15));
    EXPECT_EQ(About()->property("backColor").value<QColor>(), QColor(192, 192, 192));
    const QImage face = Main()->grab().toImage();
    EXPECT_EQ(face.pixelColor(5, 5), QColor(192, 0, 0));
}

// The paragraph's length is held between bounds, not its words, so it can be reworded but not lost
// or doubled. The notice's caption is null here because its text is read from the "text" property
// further down.
TEST_F(Layout, AboutBoxHoldsTitleNoticeAndLogo) {
    ExpectPlaced(About(), {"SSPanel1(0)", "Plinkety", 2880, 120, 4095, 855});
    ExpectPlaced(About(), {"SSPanel1(1)", nullptr, 2880, 1080, 4095, 1575});
    ExpectPlaced(About(), {"Command1", "&OK", 960, 3240, 975, 495});
    ExpectPlaced(About(), {"Text2(0)", nullptr, 2880, 2760, 4095, 2175});
    ExpectPlaced(About(), {"Image1", nullptr, 120, 120, 2700, 3000});

    const QString paragraph = Caption(Find(About(), "SSPanel1(1)"));
    EXPECT_GT(paragraph.size(), 150);
    EXPECT_LT(paragraph.size(), 260);

    QWidget* notice = Find(About(), "Text2(0)");
    const QString text = notice->property("text").toString();
    EXPECT_EQ(text.split('\n').size(), 7) << text.toStdString();
    Type(notice, "xyz");
    EXPECT_EQ(notice->property("text").toString(), text) << "the notice is read-only";
}

TEST_F(Layout, TheNoticeGivesItsSevenLinesAsPlainTextAndTakesNoTabStop) {
    QWidget* notice = Find(About(), "Text2(0)");
    EXPECT_EQ(notice->property("text").toString(),
              QString::fromUtf8("Plinkety, version 1.0\n"
                                "\u00A9 2024 Pebble & Puffin Studio\n"
                                "Free to share, free to use.\n"
                                "Please pass it on unchanged.\n"
                                "Pebble & Puffin Studio\n"
                                "www.pebblepuffin.example\n"
                                "hello@pebblepuffin.example"));
    // ClickFocus leaves out the Tab key but still lets a click put the focus in the notice.
    EXPECT_EQ(notice->focusPolicy(), Qt::ClickFocus) << "a click, never Tab, gives it the focus";
    QWidget* ok = Find(About(), "Command1");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), notice);
}

TEST_F(Layout, LogoIsDrawn) {
    // The logo's sky is light blue at its top: a blank or missing picture would leave the
    // box's grey showing through.
    QWidget* logo = Find(About(), "Image1");
    // The box is 180 pixels wide, so this samples the middle, near the top edge. In a grey, blue
    // equals red, and 192 is not greater than 192 + 40, so bare background fails by a clear
    // margin.
    const QImage drawn = logo->grab().toImage();
    const QColor top = drawn.pixelColor(drawn.width() / 2, 12);
    EXPECT_GT(top.blue(), top.red() + 40) << top.name().toStdString();
}

TEST_F(Layout, SpeedFrameLiesInFrontOfTheDisplayAndTheTextBox) {
    // As a drill's screen has them: the menu's strip gone, the display, box and frame shown.
    platform::Hide(*Control("fraHelp"));
    // childAt passes over hidden widgets, so all three must be shown for the question of which
    // lies in front to arise at all.
    for (const char* name : {"picDisplay", "txtTime", "fraSpeed"}) {
        platform::Show(*Control(name));
    }
    // A point of the speed frame beside its label, inside both of the others.
    const QPoint inFrame(4500 / 15, 5400 / 15);
    // The point is at 300, 360 in pixels: the frame starts at 296 and its label at 304, so the hit
    // falls on the frame's own narrow edge. childAt gives the deepest child there, hence the frame
    // or anything inside it is accepted.
    QWidget* hit = Main()->childAt(inFrame);
    QWidget* speed = Control("fraSpeed");
    EXPECT_TRUE(hit == speed || speed->isAncestorOf(hit))
        << (hit ? hit->objectName().toStdString() : "nothing");
}

TEST_F(Layout, MenuLiesInFrontOfItsYellowBorder) {
    // In pixels this is 220, 293. The menu frame starts at 216 and ends at 305, and its buttons
    // begin 24 pixels further in, so the point lies just inside the frame's lower left, clear of
    // the buttons.
    QWidget* hit = Main()->childAt(QPoint(3300 / 15, 4400 / 15));
    QWidget* menu = Control("fraMenu");
    EXPECT_TRUE(hit == menu || menu->isAncestorOf(hit))
        << (hit ? hit->objectName().toStdString() : "nothing");
}

// Showing the keyboard brings out the children that were not hidden themselves. The arrow has to
// stay hidden through that, or it would point at a key before any drill has begun.
TEST_F(Layout, KeyboardShowsItsKeysButNotTheArrowAtFirst) {
    platform::Show(*Control("picKeys"));
    EXPECT_TRUE(Seen(Control("cmdKey(76)")));
    EXPECT_TRUE(Seen(Control("pnlSpace")));
    EXPECT_FALSE(Seen(Control("imgArrow")));
}

// Six presses from the first button must come round to it again. An extra stop anywhere would push
// cmdMenu(0) off the end of the list, so the comparison also catches controls that should not be
// visited.
TEST_F(Layout, TabVisitsTheMenuButtonsAndHelpOnly) {
    MakeActive(Main());
    platform::Focus(*Control("cmdMenu(0)"));
    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        // Each press goes to whichever widget has the focus at that moment, as a real keyboard's
        // would, and the name is read after the focus has moved.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    const std::vector<std::string> expected = {"cmdMenu(1)", "cmdMenu(2)", "cmdMenu(3)",
                                               "cmdMenu(4)", "cmdHelp(0)", "cmdMenu(0)"};
    EXPECT_EQ(visited, expected) << "Exit and Info? have no tab stop";
}

// Use Shift comes after OK although it sits with the boxes, so the order is the tab order and not
// the order on the screen. The walk starts at the first box, which is why that one is missing from
// the list.
TEST_F(Layout, TabInTheOptionsVisitsTheBoxesInOrder) {
    Click(Control("cmdMenu(2)"));  // Character Drill shows the options and OK
    MakeActive(Main());
    platform::Focus(*Control("chkRow(0)"));
    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    const std::vector<std::string> expected = {"chkRow(1)", "chkRow(2)", "chkRow(3)", "cmdOK",
                                               "chkUC"};
    EXPECT_EQ(visited, expected) << "Help and Stop have no tab stop";
}

TEST_F(Layout, ClickingTheKeyboardLeavesTheFocusOnTheDisplay) {
    // Before the drill's OK nothing is judged, so the key's own handler leaves the focus
    // alone: only the keyboard's taking no focus from a click keeps it on the display.
    Click(Control("cmdMenu(2)"));  // Character Drill: the display and the keyboard
    MakeActive(Main());
    QWidget* display = Control("picDisplay");
    platform::Focus(*display);
    // Fatal, because the checks below ask whether the focus stayed: if it had never reached the
    // display they would say nothing about the clicks.
    ASSERT_EQ(QApplication::focusWidget(), display);
    Click(Control("cmdKey(80)"));
    EXPECT_EQ(QApplication::focusWidget(), display) << "a key";
    Click(Control("pnlSpace"));
    EXPECT_EQ(QApplication::focusWidget(), display) << "the space bar";
    // At 20, 20 the click is left of the number row, whose first key starts at 64 pixels, so it
    // reaches the keyboard's own picture and not a key.
    QTest::mouseClick(Control("picKeys"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), display) << "the picture beside the keys";
    EXPECT_TRUE(answerer.seen().empty());
}

}  // namespace
