/*
 * Exercises a DrawingArea that prints text at a current position, measures it in twips, repaints
 * it and passes on typed characters. Expected positions come from a QFontMetrics built from the
 * same font, in pixels times 15, and not from the area itself. Paint tests look at grabbed or
 * stored pixels, or count paints with a PaintCounter once the window's first paint has passed. Key
 * tests add a child button, because a key that a child ignores travels on to the area as well.
 */
#include "platform/drawing_area.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/fonts.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::DrawingArea;

constexpr platform::FontSpec kCourier{"Courier New", 15.75, false, false};

struct DrawingAreaTest : testing::Test {
    DrawingAreaTest() {
        platform::Place(*area, {0, 0, 6135, 2535});
        area->show();
    }
    HostWindow host;
    // The window owns the area as its Qt child, and host is declared first because the window must
    // exist before the area is made.
    DrawingArea* area = new DrawingArea(
        &host.window, {platform::colours::kWhite, platform::colours::kBlack, kCourier});
    QFontMetrics metrics{platform::MakeFont(kCourier)};
    int Width(const QString& text) const { return metrics.horizontalAdvance(text) * 15; }
    int LineHeight() const { return metrics.height() * 15; }
};

TEST_F(DrawingAreaTest, MeasuresTextInTwipsInItsOwnFont) {
    EXPECT_EQ(area->TextWidth("Hello"), Width("Hello"));
    EXPECT_EQ(area->TextWidth(""), 0);
    EXPECT_EQ(area->TextHeight("Hello"), LineHeight());
    EXPECT_GT(area->TextWidth("W"), 0);
    EXPECT_EQ(area->ScaleWidth(), 6135);
}

TEST_F(DrawingAreaTest, PrintingMovesThePositionAndRecordsWhatWasPrinted) {
    enum class Step { kLine, kPiece, kSetX, kSetY };
    struct Action {
        Step step;
        const char* text = "";
        int twips = 0;  // for the position steps
    };
    // The position expected afterwards: x is the width of xText plus xPlus twips, y is
    // `lines` line heights plus yPlus twips.
    struct Case {
        const char* name;
        std::vector<Action> actions;
        const char* printed;
        const char* xText = "";
        int xPlus = 0;
        int lines = 0;
        int yPlus = 0;
    };
    const Case cases[] = {
        {.name = "a line ends at the left, one line down",
         .actions = {{Step::kLine, "Hello"}},
         .printed = "Hello\n",
         .lines = 1},
        {.name = "pieces run on",
         .actions = {{Step::kPiece, "Ab"}, {Step::kPiece, "c"}},
         .printed = "Abc",
         .xText = "Abc"},
        {.name = "an empty line only moves down",
         .actions = {{Step::kLine, ""}, {Step::kLine, ""}},
         .printed = "\n\n",
         .lines = 2},
        {.name = "a piece, its line end, and a piece on the next line",
         .actions = {{Step::kPiece, "Press F "}, {Step::kLine, ""}, {Step::kPiece, "x"}},
         .printed = "Press F \nx",
         .xText = "x",
         .lines = 1},
        {.name = "moving the position prints nothing",
         .actions = {{Step::kSetX, "", 1500}, {Step::kSetY, "", 735}, {Step::kPiece, "k"}},
         .printed = "k",
         .xText = "k",
         .xPlus = 1500,
         .yPlus = 735},
        {.name = "a line printed from a set position still ends at the left",
         .actions = {{Step::kSetX, "", 999}, {Step::kSetY, "", 10}, {Step::kLine, "ok"}},
         .printed = "ok\n",
         .lines = 1,
         .yPlus = 10},
        {.name = "text beyond ASCII is taken as UTF-8",
         .actions = {{Step::kPiece, "\xC3\xA9t\xC3\xA9"}},
         .printed = "\xC3\xA9t\xC3\xA9",
         .xText = "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one area, so each has to begin with no text and with the position at the
        // corner.
        area->Clear();
        for (const Action& action : c.actions) {
            switch (action.step) {
                case Step::kLine:
                    area->Print(action.text);
                    break;
                case Step::kPiece:
                    area->PrintPiece(action.text);
                    break;
                case Step::kSetX:
                    area->SetCurrentX(action.twips);
                    break;
                case Step::kSetY:
                    area->SetCurrentY(action.twips);
                    break;
            }
        }
        EXPECT_EQ(area->property("printedText").toString(), QString::fromUtf8(c.printed));
        // For the case that moves to 1500, 735 and prints k, x is the width of k plus 1500 and y
        // stays 735, because a piece adds no line height. For the UTF-8 case the width is that of
        // three characters, not of five bytes.
        EXPECT_EQ(area->property("currentX").toInt(), Width(QString::fromUtf8(c.xText)) + c.xPlus);
        EXPECT_EQ(area->property("currentY").toInt(), c.lines * LineHeight() + c.yPlus);
    }
}

TEST_F(DrawingAreaTest, ClearForgetsTheTextAndReturnsToTheCorner) {
    area->Print("one");
    area->PrintPiece("two");
    area->Clear();
    EXPECT_EQ(area->printedText(), "");
    EXPECT_EQ(area->currentX(), 0);
    EXPECT_EQ(area->currentY(), 0);
    area->PrintPiece("three");
    EXPECT_EQ(area->printedText(), "three");
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Counts text pixels: black has a grey value of 0 and white 255, so the bare ground
            // counts none and faint smoothed edges are left out.
            if (qGray(image.pixel(x, y)) < 128) ++dark;
        }
    }
    return dark;
}

TEST_F(DrawingAreaTest, PaintsWhatWasPrintedAndErasesItOnClear) {
    EXPECT_EQ(DarkPixels(area->grab().toImage()), 0);
    area->Print("WWW");
    // Print left the position on the second line, so the M stands 200 pixels in (3000 / 15) and
    // one line down, where the second copy looks.
    area->SetCurrentX(3000);
    area->PrintPiece("M");
    const QImage printed = area->grab().toImage();
    EXPECT_GT(DarkPixels(printed.copy(0, 0, 100, metrics.height())), 0);
    EXPECT_GT(DarkPixels(printed.copy(200, metrics.height(), 40, metrics.height())), 0);
    area->Clear();
    EXPECT_EQ(DarkPixels(area->grab().toImage()), 0);
}

TEST_F(DrawingAreaTest, RefreshRepaintsOnlyWhatChangedAndAtOnce) {
    PaintCounter counter(*area);
    QTest::qWait(20);  // let the first paint of the shown window pass
    area->PrintPiece("at the corner");
    area->Refresh();
    counter.Reset();

    // 4080 and 1320 twips are pixel (272, 88). The painted region must hold the whole j there but
    // may be at most three advances wide, so a repaint of the full area fails.
    area->SetCurrentX(4080);
    area->SetCurrentY(1320);
    area->PrintPiece("j");
    area->Refresh();
    // Seen before Refresh returns (the program may block right after), and only one cell.
    EXPECT_EQ(counter.paints, 1);
    const QRect cell = counter.painted.boundingRect();
    EXPECT_TRUE(cell.contains(
        QRect(4080 / 15, 1320 / 15, metrics.horizontalAdvance("j"), metrics.height())));
    EXPECT_LE(cell.width(), 3 * metrics.horizontalAdvance("j"));
    EXPECT_LE(cell.height(), metrics.height() + 6);

    // Runs the event loop, where an update still queued by the printing would turn up as a second
    // paint.
    QTest::qWait(20);
    EXPECT_EQ(counter.paints, 1) << "the cell is not painted a second time later";

    counter.Reset();
    area->Refresh();
    EXPECT_EQ(counter.paints, 0) << "nothing changed since the last paint";
}

// A drill line is a run per echoed character, and a key press paints only the cells it
// changed: the runs beside them are left out of that paint, never a run that shows in it.
TEST_F(DrawingAreaTest, APaintOfOneCellDrawsWhatAWholePaintDrawsThere) {
    QTest::qWait(20);
    const std::string text = "the quick brown fox, JUMPED; over 12 lazy dogs!";
    const std::size_t gap = 21;  // the J
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The position is set from the width of the text before it, so each character is a run of
        // its own and the missing J does not shift the ones after it.
        area->SetCurrentX(area->TextWidth(text.substr(0, i)));
        if (i != gap) area->PrintPiece(std::string(1, text[i]));
    }
    area->Refresh();
    area->SetCurrentX(area->TextWidth(text.substr(0, gap)));
    area->PrintPiece(std::string(1, text[gap]));  // the gap filled: only its cell is painted
    area->Refresh();

    // The window's backing store keeps what the real paints drew. A grab() alone would draw the
    // area afresh and hide anything the small paint left out. The cast gives a pointer only where
    // the store is a QImage.
    const auto* store = dynamic_cast<QImage*>(host.window.backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    const QImage shown = store->copy(area->geometry()).convertToFormat(QImage::Format_RGB32);
    const QRect cell(area->TextWidth(text.substr(0, gap)) / 15, 0, metrics.horizontalAdvance("J"),
                     metrics.height());
    EXPECT_GT(DarkPixels(shown.copy(cell)), 0) << "the character in the cell was not drawn";
    // Both sides are turned into RGB32 because images of different formats do not compare equal.
    // The grab serves as the whole paint.
    EXPECT_EQ(shown, area->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "a run beside the cell, or under it, was left out of its paint";
}

TEST_F(DrawingAreaTest, PrintedTextShowsWithoutRefreshWhenTheEventLoopRuns) {
    PaintCounter counter(*area);
    QTest::qWait(20);
    counter.Reset();
    area->PrintPiece("a");
    area->PrintPiece("b");
    // Printing only asks for a paint; nothing is drawn until the event loop runs below.
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 1000));
    EXPECT_TRUE(counter.painted.boundingRect().contains(
        QRect(0, 0, metrics.horizontalAdvance("ab"), metrics.height())));
}

struct DrawingAreaKeys : DrawingAreaTest {
    DrawingAreaKeys() {
        area->onKeyPress = [this](int code) { codes.push_back(code); };
        child->show();
        area->setFocus();
    }
    QPushButton* child = new QPushButton("child", area);
    std::vector<int> codes;
};

TEST_F(DrawingAreaKeys, PassesEachTypedCharacterOnOnce) {
    QTest::keyClick(area, 'a');
    QTest::keyClick(area, 'A', Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClick(area, ' ');
    // Codes follow the typed text and not the key: a and A are the same Qt key, and Return gives
    // 13. Four entries for four clicks show that a key release adds none.
    EXPECT_EQ(codes, (std::vector<int>{97, 65, 13, 32}));
}

TEST_F(DrawingAreaKeys, IgnoresKeysWithNoCharacter) {
    QTest::keyClick(area, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_Left);
    EXPECT_TRUE(codes.empty());
}

TEST_F(DrawingAreaKeys, IgnoresKeysAChildControlLetThrough) {
    child->setFocus();
    ASSERT_TRUE(child->hasFocus());
    // A push button ignores q, so Qt offers the event to its parent, the area, which must notice
    // that the focus is not its own.
    QTest::keyClick(child, 'q');
    EXPECT_TRUE(codes.empty());
}

TEST_F(DrawingAreaKeys, TakesTheFocusByAClick) {
    child->setFocus();
    EXPECT_EQ(area->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
    EXPECT_TRUE(area->hasFocus());
    QTest::keyClick(area, 'z');
    EXPECT_EQ(codes, std::vector<int>{'z'});
}

TEST_F(DrawingAreaKeys, CountsAKeySentWhileItsWindowIsNotTheActiveOne) {
    QWidget other;
    ShowActive(other);
    // With other active, area->hasFocus() is false, but its window still remembers it as the focus
    // widget, and that is enough for the key to count.
    ASSERT_EQ(area->window()->focusWidget(), area);
    QTest::keyClick(area, 'k');
    EXPECT_EQ(codes, std::vector<int>{'k'});
}

}  // namespace
