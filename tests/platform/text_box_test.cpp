/*
 * Types into a text box through simulated keys and compares the text it ends up with and the
 * character codes its key handler was given. The handler gets each code by reference before the
 * character is entered, and setting it to 0 drops the key. Keys that carry no character bypass the
 * handler. Further tests set text directly, and check a read-only box with its own colours and
 * centring.
 */
#include "platform/text_box.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <vector>

#include "platform/control.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::TextBox;

constexpr platform::FontSpec kCourier{"Courier New", 15.75, false, false};

struct TextBoxKeys : testing::Test {
    TextBoxKeys() {
        platform::Place(*box, {3000, 3480, 6255, 2535});
        box->show();
        box->setFocus();
        // The code is recorded before it may be zeroed, so a dropped 'x' still appears in codes.
        box->onKeyPress = [this](int& code) {
            codes.push_back(code);
            if (code == 'x') code = 0;
        };
    }
    // The host has to be declared before the box, whose initialiser uses its window; both exist by
    // the time the constructor body runs.
    HostWindow host;
    TextBox* box = new TextBox(&host.window, {.verticalScrollBar = true, .font = kCourier});
    std::vector<int> codes;
};

TEST_F(TextBoxKeys, AKeyTheHandlerZeroesIsDroppedOthersAreTyped) {
    QTest::keyClicks(box, "axb");
    EXPECT_EQ(box->property("text").toString(), "ab");
    EXPECT_EQ(codes, (std::vector<int>{'a', 'x', 'b'}));
    EXPECT_EQ(box->TextLength(), 2);
}

TEST_F(TextBoxKeys, ReturnReachesTheHandlerAs13AndStartsANewLine) {
    QTest::keyClicks(box, "hi");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "yo");
    // The handler sees Return as 13, while the text holds a newline, which is 10.
    EXPECT_EQ(codes, (std::vector<int>{'h', 'i', 13, 'y', 'o'}));
    EXPECT_EQ(box->text(), "hi\nyo");
}

TEST_F(TextBoxKeys, KeysWithNoCharacterGoToTheBoxUnasked) {
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Shift, Qt::ShiftModifier);
    // Left has put the cursor between "a" and "b", so "c" lands there.
    QTest::keyClick(box, 'c');
    EXPECT_EQ(codes, (std::vector<int>{'a', 'b', 'c'}));
    EXPECT_EQ(box->text(), "acb") << "the arrow moved the cursor";
}

TEST_F(TextBoxKeys, TextIsPlainAndSetFromUtf8) {
    box->SetText("<b>caf\xC3\xA9</b>");
    EXPECT_EQ(box->text(), QString::fromUtf8("<b>caf\xC3\xA9</b>"));
    // Characters are counted, not bytes: 3 for the opening tag, 4 for the word and 4 for the
    // closing tag make 11, though the accented letter takes two bytes in UTF-8.
    EXPECT_EQ(box->TextLength(), 11);
    box->SetText("");
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(box->acceptRichText());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(TextBox, ReadOnlyCentredWithItsOwnColours) {
    HostWindow host;
    TextBox notice(&host.window, {.readOnly = true,
                                  .centred = true,
                                  .customColours = true,
                                  .back = platform::colours::kWhite,
                                  .text = platform::colours::kDarkBlue,
                                  .font = {"Times New Roman", 12, true, false}});
    notice.show();
    notice.SetText("Free to share");
    notice.setFocus();
    QTest::keyClick(&notice, 'q');
    EXPECT_EQ(notice.text(), "Free to share");
    // The mask keeps the horizontal part of the alignment, so a vertical flag cannot upset the
    // comparison.
    EXPECT_EQ(notice.document()->firstBlock().layout()->textOption().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter)
        << "text set after construction is centred too";
    EXPECT_EQ(notice.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(notice.palette().color(QPalette::Text), QColor(0, 0, 192));
}

}  // namespace
