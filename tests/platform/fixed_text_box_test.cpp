// The box of fixed lines beside the read-only text box it stands in for: drawn pixel for
// pixel alike at every screen scale, the same text given back, the same face to a screen
// reader, and the same characters chosen by the same drag of the mouse.
#include "platform/fixed_text_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <string>
#include <vector>

#include "platform/accessibility.h"
#include "platform/control.h"
#include "platform/scaled_style.h"
#include "platform/screen_scale.h"
#include "platform/text_box.h"
#include "platform/window.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::FixedTextBox;
using platform::TextBox;

// Shared by all the tests that place a box, so both kinds stand at the same spot and their
// pictures and geometry can be compared directly.
constexpr platform::TwipRect kPlace{2880, 2760, 4095, 2175};
constexpr platform::FontSpec kTimes12Bold{"Times New Roman", 12, true, false};

// No line end follows the last line, so this is seven lines and not eight. Counted in characters,
// the lines begin at 0, 22, 52, 80, 109, 132 and 157, and the whole is 183 long; the tests below
// use offsets worked out from these, so a change of wording moves them.
constexpr const char* kSevenLines =
    "Plinkety, version 1.0\n"
    "\u00A9 2024 Pebble & Puffin Studio\n"
    "Free to share, free to use.\n"
    "Please pass it on unchanged.\n"
    "Pebble & Puffin Studio\n"
    "www.pebblepuffin.example\n"
    "hello@pebblepuffin.example";

// What a test may vary about a box. Both makers below take it, so a difference in the drawing
// can't come from the settings.
struct Look {
    bool centred;
    platform::Colour back;
    platform::Colour text;
    platform::FontSpec font;
};

constexpr Look kNotice{true, platform::colours::kWhite, platform::colours::kDarkBlue, kTimes12Bold};

// The window is passed as the box's parent and owns it, so callers keep a plain pointer and never
// delete it.
TextBox* MakeTextBox(QWidget& window, const Look& look) {
    auto* box = new TextBox(&window, {.readOnly = true,
                                      .centred = look.centred,
                                      .customColours = true,
                                      .back = look.back,
                                      .text = look.text,
                                      .font = look.font});
    platform::SkipTabStop(*box);
    return box;
}

FixedTextBox* MakeFixedBox(QWidget& window, const Look& look) {
    auto* box = new FixedTextBox(&window, {look.centred, look.back, look.text, look.font});
    platform::SkipTabStop(*box);
    return box;
}

// Two windows of the program's kind, built at the scale given, each with one box at the
// same place: the text box in one, the fixed box in the other.
// The screen scale, and the style that goes with it, for as long as it lives.
struct AtScale {
    // The style call takes no scale of its own, so the scale has to be set before it.
    explicit AtScale(double scale) {
        platform::SetScreenScale(scale);
        platform::UseStyleForScreenScale();
    }
    // Goes back to scale 1, not to the scale found at the start, so two of these must not overlap:
    // the end of the inner one would undo the outer one.
    ~AtScale() {
        platform::SetScreenScale(1);
        platform::UseStyleForScreenScale();
    }
    // A copy would put the scale back when it died, while the first was still in use.
    AtScale(const AtScale&) = delete;
    AtScale& operator=(const AtScale&) = delete;
};

// Builds both boxes from one look and one text, so what is left to differ is the kind of box.
// Members die in reverse order: the windows go first, with the boxes they own, and only then does
// atScale put the scale back.
struct Pair {
    Pair(double scale, const Look& look, const std::string& text) : atScale(scale) {
        edit = MakeTextBox(editWindow, look);
        fixed = MakeFixedBox(fixedWindow, look);
        // The vector names the common base, because a plain braced list of two different pointer
        // types has no type the loop could deduce.
        for (QWidget* box : std::vector<QWidget*>{edit, fixed}) platform::Place(*box, kPlace);
        edit->SetText(text);
        fixed->SetText(text);
        for (platform::Window* window : {&editWindow, &fixedWindow}) window->show();
    }
    // The scale and style change first, then each window is told to follow. The boxes are not
    // placed again here, so their new geometry has to come from the windows. The guard still
    // returns to scale 1 at the end.
    void Rescale(double scale) {
        platform::SetScreenScale(scale);
        platform::UseStyleForScreenScale();
        for (platform::Window* window : {&editWindow, &fixedWindow}) window->FollowScreenScale();
    }
    // What each window shows where its box stands, its surroundings included.
    static QImage Seen(platform::Window& window, QWidget* box) {
        // Grabs from the window rather than the box, with 2 pixels more on each side, so paint
        // that spills over the box's edge is compared too. One fixed format for both images lets
        // their pixels be compared as plain numbers.
        return window.grab(box->geometry().adjusted(-2, -2, 2, 2))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage SeenEdit() { return Seen(editWindow, edit); }
    QImage SeenFixed() { return Seen(fixedWindow, fixed); }

    AtScale atScale;  // first, so the windows are built at it
    platform::Window editWindow{{"Edit", 7035, 4995, platform::colours::kLightGrey, ""}};
    platform::Window fixedWindow{{"Fixed", 7035, 4995, platform::colours::kLightGrey, ""}};
    TextBox* edit = nullptr;
    FixedTextBox* fixed = nullptr;
};

// The pixels that differ, with the first of them, so a failure says where.
int PixelsOf(const QImage& image, QColor colour) {
    // Counts exact matches only, so the blended pixels at the edge of a smoothed letter add
    // nothing.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// Gives an empty string when the images are alike, so a test expects "" and a failure prints the
// reason, such as "3 pixels differ, first at 10,4: #ffffff against #000080", expected colour
// first.
std::string Differences(const QImage& expected, const QImage& actual) {
    // Sizes come first, since the loops run over the expected image and would read outside a
    // smaller actual one.
    if (expected.size() != actual.size()) {
        return "sizes " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height()) + " and " + std::to_string(actual.width()) + "x" +
               std::to_string(actual.height());
    }
    int count = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == actual.pixel(x, y)) continue;
            // The count goes up at every difference, but only the first one, searching row by row
            // from the top, is described.
            if (count++ == 0) {
                first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        QColor(expected.pixel(x, y)).name().toStdString() + " against " +
                        QColor(actual.pixel(x, y)).name().toStdString();
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

struct Drawn {
    const char* name;
    Look look;
    const char* text;
};

// Each entry takes the text through another layout case: wrapping at a word, breaking inside one,
// left alignment with an empty line in the middle, no text at all, and a final line end that opens
// an empty last line.
const Drawn kDrawn[] = {
    {"the rights notice", kNotice, kSevenLines},
    {"a line too long wraps at a word", kNotice,
     "Plinkety is our present to you: it is free, today and always.\nHave fun"},
    {"a word too long for a line breaks inside it", kNotice,
     "Pebblepuffinpebblepuffinpebblepuffinpebble"},
    {"left aligned in another face and colours",
     {false,
      platform::colours::kYellow,
      platform::colours::kDarkRed,
      {"Courier New", 15.75, false, false}},
     "ab c\n\nthird line"},
    {"empty", kNotice, ""},
    {"an empty last line", kNotice, "one\n"},
};

// 1.25 and 1.75 give sizes that need rounding, where two ways of drawing can come out a pixel
// apart; the whole scales don't show that.
constexpr double kScales[] = {1, 1.25, 1.75, 2, 4};

TEST(FixedTextBox, IsDrawnAsTheReadOnlyTextBoxAtEveryScale) {
    for (const Drawn& d : kDrawn) {
        for (double scale : kScales) {
            SCOPED_TRACE(std::string(d.name) + " at scale " + std::to_string(scale));
            // A new pair for each of the 30 combinations, so the windows are built at the scale
            // and not changed to it; the next test covers the change.
            Pair pair(scale, d.look, d.text);
            const QImage edit = pair.SeenEdit();
            EXPECT_EQ(Differences(edit, pair.SeenFixed()), "");
            const platform::Colour ink = d.look.text;
            // Two blank boxes would also be alike, so the text box must show at least one pixel of
            // pure text colour. The fixed box needs no such check, having just been compared with
            // it. Empty text has no ink to find.
            if (*d.text != 0) {
                EXPECT_GT(PixelsOf(edit, QColor(ink.r, ink.g, ink.b)), 0) << "no text drawn";
            }
        }
    }
}

TEST(FixedTextBox, FollowsAChangeOfScaleAsTheTextBoxDoes) {
    Pair pair(1, kNotice, kSevenLines);
    // One pair goes through all the steps, up and down and back to 1, so a rounding error kept
    // from one scale to the next would show.
    for (double scale : {2.0, 1.25, 4.0, 1.75, 1.0}) {
        SCOPED_TRACE(scale);
        pair.Rescale(scale);
        EXPECT_EQ(pair.fixed->geometry(), pair.edit->geometry());
        EXPECT_EQ(Differences(pair.SeenEdit(), pair.SeenFixed()), "");
    }
}

TEST(FixedTextBox, IsDrawnAlikeWithTheFocus) {
    Pair pair(1, kNotice, kSevenLines);
    for (platform::Window* window : {&pair.editWindow, &pair.fixedWindow}) ShowActive(*window);
    QTest::mouseClick(pair.edit, Qt::LeftButton, {}, QPoint(3, 3));
    // A widget has the focus only while its window is the active one, and one window is active at
    // a time, so the fixed window is activated again before its click.
    ShowActive(pair.fixedWindow);
    QTest::mouseClick(pair.fixed, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(pair.fixed->hasFocus()) << "a click gives it the focus";
    ShowActive(pair.editWindow);
    // The picture is taken while this window is active and kept, because activating the other
    // window for its own picture ends that.
    const QImage edit = pair.SeenEdit();
    ShowActive(pair.fixedWindow);
    EXPECT_EQ(Differences(edit, pair.SeenFixed()), "");
}

TEST(FixedTextBox, GivesItsTextBackAsTheTextBoxDoes) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"seven lines", kSevenLines},
        {"empty", ""},
        {"a line end last", "one\n"},
        {"Windows line ends", "one\r\ntwo\r\n"},
        {"old Mac line ends", "one\rtwo"},
        {"a paragraph separator", "one\u2029two"},
        {"a line separator", "one\u2028two"},
        {"a no-break space", "2024\u00A0Pebble"},
        {"tags stay text", "<b>bold</b> &amp;"},
        {"a tab", "a\tb"},
    };
    HostWindow host;
    TextBox* edit = MakeTextBox(host.window, kNotice);
    FixedTextBox* fixed = MakeFixedBox(host.window, kNotice);
    // The text box sets the expected result, so no converted text is written out here. The same
    // two boxes serve all cases, so each SetText must also replace what the case before left, as
    // "empty" does after the seven lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText(c.text);
        fixed->SetText(c.text);
        EXPECT_EQ(fixed->text(), edit->text());
        // The property is read by name through Qt's meta-object, a separate way to the text from
        // the method above.
        EXPECT_EQ(fixed->property("text").toString(), edit->property("text").toString());
    }
}

TEST(FixedTextBox, ShowsAScreenReaderWhatTheTextBoxShows) {
    HostWindow host;
    TextBox* edit = MakeTextBox(host.window, kNotice);
    FixedTextBox* fixed = MakeFixedBox(host.window, kNotice);
    for (QWidget* box : std::vector<QWidget*>{edit, fixed}) {
        platform::Place(*box, kPlace);
        platform::Describe(*box, "Rights notice");
        // Shown one by one, as the visible state and the places on the screen are compared below.
        box->show();
    }
    edit->SetText(kSevenLines);
    fixed->SetText(kSevenLines);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(edit);
    QAccessibleInterface* actual = QAccessible::queryAccessibleInterface(fixed);
    // Stops the test here, since both pointers are used from the next line on.
    ASSERT_TRUE(expected && actual);
    EXPECT_EQ(actual->role(), expected->role());
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        EXPECT_EQ(actual->text(kind), expected->text(kind)) << kind;
    const QAccessible::State want = expected->state();
    const QAccessible::State got = actual->state();
    EXPECT_EQ(got.readOnly, want.readOnly);
    EXPECT_EQ(got.editable, want.editable);
    EXPECT_EQ(got.multiLine, want.multiLine);
    EXPECT_EQ(got.selectableText, want.selectableText);
    EXPECT_EQ(got.focusable, want.focusable);
    EXPECT_EQ(got.invisible, want.invisible);
    EXPECT_EQ(actual->rect().size(), expected->rect().size());

    QAccessibleTextInterface* wantText = expected->textInterface();
    QAccessibleTextInterface* gotText = actual->textInterface();
    ASSERT_TRUE(wantText && gotText);
    EXPECT_EQ(gotText->characterCount(), wantText->characterCount());
    const int all = wantText->characterCount();
    EXPECT_EQ(gotText->text(0, all), wantText->text(0, all));
    EXPECT_EQ(gotText->text(23, 45), wantText->text(23, 45));
    EXPECT_EQ(gotText->selectionCount(), 0);
    // 0 and 5 are in the first line, 30 is 8 characters into the second, and 170 is 13 into the
    // last, which begins at 157.
    for (int offset : {0, 5, 30, 170}) {
        SCOPED_TRACE(offset);
        const QRect place = gotText->characterRect(offset);
        const QRect wanted = wantText->characterRect(offset);
        // Screen positions, so the distance between the two boxes is taken off before the tops are
        // compared; one pixel of rounding is allowed.
        EXPECT_LE(std::abs(place.top() - wanted.top() -
                           (fixed->mapToGlobal(QPoint()) - edit->mapToGlobal(QPoint())).y()),
                  1);
        // There and back: the middle of a character's rectangle must lead to that same character.
        EXPECT_EQ(gotText->offsetAtPoint(place.center()), offset);
    }
}

TEST(FixedTextBox, ADragChoosesTheCharactersTheTextBoxChooses) {
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
    };
    // In the box's pixels at scale 1, each well inside a line: the seven lines stand 18 or 19
    // pixels apart, the first 5 pixels from the top.
    const Case cases[] = {
        {"within the first line", {60, 12}, {150, 12}},
        {"over three lines", {100, 30}, {200, 70}},
        {"backwards", {200, 70}, {40, 50}},
        {"past the last line", {120, 106}, {260, 140}},
    };
    // The last case starts in the sixth line and ends below the text: seven lines of at most 19
    // pixels from 5 down end by 138, and the drag ends at 140.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case, so no selection is left from the drag before.
        Pair pair(1, kNotice, kSevenLines);
        // A scrolling text box takes the mouse on its viewport, the fixed box on itself.
        for (QWidget* box : std::vector<QWidget*>{pair.edit->viewport(), pair.fixed}) {
            // The points count from the box's corner, so the viewport's own position is taken off:
            // with the viewport at 2,2 the point 60,12 is sent as 58,10.
            const QPoint offset = box == pair.fixed ? QPoint() : -pair.edit->viewport()->pos();
            QTest::mousePress(box, Qt::LeftButton, {}, c.from + offset);
            // No button causes a move, but the left one is given as held down, which is what makes
            // it a drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(c.to + offset),
                             box->mapToGlobal(QPointF(c.to + offset)), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(box, &move);
            QTest::mouseRelease(box, Qt::LeftButton, {}, c.to + offset);
        }
        const QTextCursor chosen = pair.edit->textCursor();
        // The cursor's start is the lower end whichever way the mouse went, so the fixed box must
        // put its ends in order for the backwards drag.
        EXPECT_EQ(pair.fixed->SelectionStart(), chosen.selectionStart());
        EXPECT_EQ(pair.fixed->SelectionEnd(), chosen.selectionEnd());
    }
}

TEST(FixedTextBox, CopiesWhatIsChosenAndTakesNoTypedKey) {
    Pair pair(1, kNotice, kSevenLines);
    ShowActive(pair.fixedWindow);
    pair.fixed->setFocus();
    QTest::keyClicks(pair.fixed, "xyz");
    EXPECT_EQ(pair.fixed->text(), QString::fromUtf8(kSevenLines));
    // The third line begins at 52 and the end is not included, so these 22 characters stop just
    // before " use.".
    pair.fixed->Select(52, 74);
    // Emptied first, so text left there earlier can't pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(pair.fixed, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Free to share, free to");
    QTest::keyClick(pair.fixed, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pair.fixed->SelectionStart(), 0);
    EXPECT_EQ(pair.fixed->SelectionEnd(), pair.fixed->text().size());
}

}  // namespace
