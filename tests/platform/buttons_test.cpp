/*
 * Checks that clicks and keys run a button's handler, that a change of look is painted at once and
 * no more often than needed, and that the painted pixels are right. Handlers count clicks,
 * PaintCounter counts paints, and grabbed images are read pixel by pixel. Clicks made by keys are
 * awaited, because Qt may deliver them a moment later, whereas paints are counted straight after
 * the call, because they must be done by then. A paint test first lets the window's opening paints
 * run out, or they would be counted too.
 */
#include "platform/buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "platform/control.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::Button;
using platform::Button3D;

constexpr platform::FontSpec kKeyFont{"Arial", 14.25, true, false};

TEST(Button, ClickAndAccessKeyRunTheHandlerAndTheCaptionKeepsItsAmpersand) {
    HostWindow host;
    auto* exit = new Button(&host.window, "E&xit", {"MS Sans Serif", 8.25, true, false});
    platform::Place(*exit, {1560, 240, 1095, 495});
    exit->show();
    int clicks = 0;
    exit->onClick = [&] { ++clicks; };

    EXPECT_EQ(exit->property("caption").toString(), "E&xit");
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&host.window, Qt::Key_X, Qt::AltModifier);
    // An access key clicks the button the way Qt animates it, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 2; }, 1000)) << clicks;
    EXPECT_TRUE(exit->font().bold());
}

TEST(Button, EnterPressesTheFocusedButton) {
    HostWindow host;
    auto* ok = new Button(&host.window, "&OK", {"MS Sans Serif", 9.75, true, false});
    platform::Place(*ok, {5640, 6120, 855, 495});
    ok->show();
    int clicks = 0;
    ok->onClick = [&] { ++clicks; };
    platform::Focus(*ok);

    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 1000)) << clicks;
}

struct Button3DTest : testing::Test {
    // Every button gets the same place, so two made in one test cover each other. That does no
    // harm to grab(), which renders a widget by itself.
    Button3D* Make(const platform::Button3DLook& look) {
        auto* button = new Button3D(&host.window, look);
        platform::Place(*button, {960, 120, 615, 615});
        button->show();
        return button;
    }
    HostWindow host;
};

TEST_F(Button3DTest, StartsWithTheLayoutsLook) {
    Button3D* key = Make({"Q", 4, kKeyFont, ""});
    EXPECT_EQ(key->property("caption").toString(), "Q");
    EXPECT_EQ(key->property("captionColor").value<QColor>(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(key->property("captionFontSize").toDouble(), 14.25);
    EXPECT_EQ(key->bevelWidth(), 4);
    // Row 8 is below the 4 pixel bevel and above the letter, so it shows the plain face colour.
    EXPECT_EQ(key->grab().toImage().pixelColor(key->width() / 2, 8), QColor(192, 192, 192));
}

TEST_F(Button3DTest, LookChangesAreRepaintedBeforeTheCallReturns) {
    Button3D* key = Make({"A", 4, kKeyFont, ""});
    // Lets the paints caused by show() finish before the counter starts.
    QTest::qWait(20);
    PaintCounter counter(*key);

    key->SetCaptionFontSize(18);
    EXPECT_EQ(counter.paints, 1) << "the UI thread may block right after, so no update()";
    key->SetCaptionColour(platform::colours::kYellow);
    EXPECT_EQ(counter.paints, 2);
    EXPECT_DOUBLE_EQ(key->captionFontSize(), 18);
    EXPECT_EQ(key->property("captionColor").value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(key->property("caption").toString(), "A") << "the caption never changes";
}

TEST_F(Button3DTest, ALookSetWholePaintsOnceAndAnUnchangedLookNotAtAll) {
    Button3D* key = Make({"A", 4, kKeyFont, ""});
    QTest::qWait(20);
    PaintCounter counter(*key);

    // Colour and size change together in one paint, where the two separate setters would take one
    // each.
    key->SetCaptionLook(platform::colours::kYellow, 18);
    EXPECT_EQ(counter.paints, 1);
    key->SetCaptionLook(platform::colours::kYellow, 18);
    // The single setters compare with the present look as well, so none of these three calls may
    // paint.
    key->SetCaptionColour(platform::colours::kYellow);
    key->SetCaptionFontSize(18);
    EXPECT_EQ(counter.paints, 1) << "lighting a lit key again is on the path of a wrong key";
    EXPECT_DOUBLE_EQ(key->captionFontSize(), 18);
    EXPECT_EQ(key->captionColor(), QColor(255, 255, 0));
}

// Keys of the on-screen keyboard overlap their neighbours by their outer edge. Lighting one
// repaints its face only: no strip of a neighbour, and the same pixels as a whole repaint.
TEST_F(Button3DTest, LightingAKeyPaintsNoNeighbourAndLooksAsAWholeRepaint) {
    std::vector<Button3D*> keys;
    for (int i = 0; i < 3; ++i) {
        keys.push_back(
            new Button3D(&host.window, {std::string(1, char('A' + i)), 2, kKeyFont, ""}));
        // Positions run at 15 units to the pixel. Each key is 765 wide but starts 750 after the
        // one before: the first ends at 1725 and the second starts at 1710, an overlap of 15
        // units.
        platform::Place(*keys.back(), {960 + 750 * i, 120, 765, 765});  // 1 pixel shared
        keys.back()->show();
    }
    QTest::qWait(20);
    PaintCounter left(*keys[0]), middle(*keys[1]), right(*keys[2]);

    keys[1]->SetCaptionLook(platform::colours::kYellow, 18);

    EXPECT_EQ(middle.paints, 1);
    EXPECT_EQ(left.paints + right.paints, 0) << "a neighbour's strip was painted again";
    const QImage lit = keys[1]->grab().toImage();  // grab paints it whole
    keys[1]->repaint();
    EXPECT_EQ(keys[1]->grab().toImage(), lit);
}

TEST_F(Button3DTest, ClickAndAccessKeyRunTheHandler) {
    Button3D* help = Make({"&Help", 1, {"MS Sans Serif", 8.25, true, false}, ""});
    int clicks = 0;
    help->onClick = [&] { ++clicks; };
    EXPECT_EQ(help->property("caption").toString(), "&Help");
    QTest::mouseClick(help, Qt::LeftButton);
    QTest::keyClick(&host.window, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 2; }, 1000)) << clicks;
}

TEST_F(Button3DTest, DoubledAmpersandIsALiteralAndNoAccessKey) {
    Button3D* both = Make({"Q&&A", 2, kKeyFont, ""});
    // With no single & left in the caption there is nothing to make a shortcut from, yet caption()
    // still returns the text with both marks.
    EXPECT_TRUE(both->shortcut().isEmpty());
    EXPECT_EQ(both->caption(), "Q&&A");
}

// The columns that hold dark ink above row `below`, and the lowest row that holds any.
struct Ink {
    // Stays -1 when no ink is found, which the test rules out before it compares columns.
    int left = -1;
    int right = -1;
    int bottom = -1;
};
Ink InkOf(const QImage& image, int below) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Lets the grey face and the pale edges of smoothed letters pass as background,
            // leaving only dark ink.
            if (qGray(image.pixel(x, y)) >= 64) continue;
            ink.bottom = std::max(ink.bottom, y);
            // The bottom is updated before this test, so lower rows count for it alone, while row
            // `below` itself still counts for the columns. With `below` at 20, ink at column 3 of
            // row 22 moves the bottom to 22 and leaves the left edge as it was.
            if (y > below) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

TEST_F(Button3DTest, AmpersandIsNotDrawnButUnderlinesTheNextLetter) {
    // No bevel, so the only dark ink is the caption and the thin outer edge.
    Button3D* marked = Make({"&H", 0, kKeyFont, ""});
    Button3D* plain = Make({"H", 0, kKeyFont, ""});
    // Cuts two pixels off each side to lose the outer edge, which would otherwise count as ink. A
    // 41 pixel button leaves a 37 pixel square, and rows and columns are then counted from its
    // corner.
    const QRect inside = marked->rect().adjusted(2, 2, -2, -2);
    // The height is greater than any row number, so no row is left out of the column search.
    const Ink without = InkOf(plain->grab().toImage().copy(inside), inside.height());
    ASSERT_GE(without.left, 0);
    // Compared above the underline, which may reach past the letter's own ink.
    const Ink withMark = InkOf(marked->grab().toImage().copy(inside), without.bottom);
    // A drawn & would push the H well to the right; one pixel of difference is allowed for
    // rounding.
    EXPECT_LE(std::abs(withMark.left - without.left), 1) << "no '&' drawn before the H";
    EXPECT_LE(std::abs(withMark.right - without.right), 1);
    EXPECT_GT(withMark.bottom, without.bottom) << "the H is underlined";
}

TEST_F(Button3DTest, PressedButtonLooksSunken) {
    Button3D* key = Make({"Z", 4, kKeyFont, ""});
    const QPoint lit(2, 2);  // inside the bevel's top-left edge
    // The top-left edge is white while the button is raised, so losing the white and getting it
    // back shows the bevel turning over and returning.
    EXPECT_EQ(key->grab().toImage().pixelColor(lit), QColor(Qt::white));
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_NE(key->grab().toImage().pixelColor(lit), QColor(Qt::white));
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_EQ(key->grab().toImage().pixelColor(lit), QColor(Qt::white));
}

TEST_F(Button3DTest, DrawsItsPictureAboveTheCaptionOrCentred) {
    QTemporaryDir folder;
    const std::string picture = folder.filePath("stop.svg").toStdString();
    // The stream is a temporary that closes at the end of this statement, so the picture is fully
    // on disk before a button is given its path.
    std::ofstream(picture) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                           << R"(<rect width="16" height="16" fill="#00ff00"/></svg>)";
    // With no caption the picture has the face to itself, so the centre pixel must be green.
    Button3D* stop = Make({"", 2, {}, picture});
    Button3D* help = Make({"&Help", 2, {"MS Sans Serif", 8.25, true, false}, picture});
    const QColor green(0, 255, 0);
    const QImage alone = stop->grab().toImage();
    EXPECT_EQ(alone.pixelColor(stop->width() / 2, stop->height() / 2), green);
    const QImage above = help->grab().toImage();
    // Eight pixels up from the lower edge is the caption's part of the face, which the picture
    // must leave free.
    EXPECT_NE(above.pixelColor(help->width() / 2, help->height() - 8), green);
    int greenRows = 0;
    for (int y = 0; y < above.height(); ++y) {
        // Only the exact green counts, so a picture stretched to fill the button would give more
        // than its 16 rows.
        if (above.pixelColor(help->width() / 2, y) == green) ++greenRows;
    }
    EXPECT_EQ(greenRows, 16) << "the picture keeps its own size, above the caption";
}

}  // namespace
