/*
 * Draws captioned boxes into images and reads single pixels back, so background, border and
 * caption are checked as they appear. Each test places and shows its box in a host window before
 * grabbing it, and compares exact colours at points chosen to keep border and text apart. Qt
 * properties are read beside the pixels, so the stored value and the drawn one must both be right.
 */
#include "platform/frame.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/control.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::Frame;
using platform::Panel3D;

const platform::FontSpec kCaptionFont{"MS Sans Serif", 12, true, false};

TEST(Frame, PaintsItsBackgroundAndBorderAndKeepsTheCaption) {
    HostWindow host;
    // Made after the host, so it is destroyed first and leaves its parent; otherwise the window
    // would delete an object on the stack.
    Frame frame(&host.window,
                {"&Choices", platform::colours::kBlue, platform::colours::kYellow, kCaptionFont});
    platform::Place(frame, {3240, 960, 3375, 3615});
    frame.show();
    EXPECT_EQ(frame.property("caption").toString(), "&Choices");
    EXPECT_EQ(frame.property("backColor").value<QColor>(), QColor(0, 0, 255));
    const QImage drawn = frame.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(frame.width() / 2, frame.height() / 2), QColor(0, 0, 255));
    // Halfway down the left edge, well away from the caption on the top border.
    EXPECT_EQ(drawn.pixelColor(0, frame.height() / 2), QColor(128, 128, 128)) << "etched border";
    // The caption sits on the border near the left, in yellow.
    bool yellow = false;
    for (int x = 0; x < frame.width() / 2 && !yellow; ++x) {
        for (int y = 0; y < frame.fontMetrics().height() && !yellow; ++y) {
            yellow = drawn.pixelColor(x, y) == QColor(255, 255, 0);
        }
    }
    EXPECT_TRUE(yellow);

    frame.SetCaption("Your Speed");
    EXPECT_EQ(frame.caption(), "Your Speed");
}

TEST(Panel3D, SetBackColourRepaintsAtOnce) {
    HostWindow host;
    Panel3D space(&host.window, {"",
                                 platform::colours::kLightGrey,
                                 platform::colours::kBlack,
                                 {},
                                 platform::PanelText::kCentred,
                                 2});
    platform::Place(space, {2760, 2520, 4215, 615});
    space.show();
    EXPECT_EQ(space.grab().toImage().pixelColor(space.width() / 2, space.height() / 2),
              QColor(192, 192, 192));
    EXPECT_EQ(space.grab().toImage().pixelColor(0, 0), QColor(Qt::white)) << "raised bevel";
    // Lets the paints still waiting from the showing run first, so the counter sees only those the
    // new colour causes.
    QTest::qWait(20);
    PaintCounter counter(space);
    space.SetBackColour(platform::colours::kYellow);
    // No events are handled since the change, so the one paint must happen inside SetBackColour.
    // It is read before the grab below, which draws the box again.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(space.property("backColor").value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(space.grab().toImage().pixelColor(space.width() / 2, space.height() / 2),
              QColor(255, 255, 0));
}

TEST(Panel3D, CaptionIsDrawnInItsTextColour) {
    HostWindow host;
    Panel3D title(&host.window, {"Plinkety",
                                 platform::colours::kDarkBlue,
                                 platform::colours::kWhite,
                                 {"Comic Sans MS", 14.25, false, true},
                                 platform::PanelText::kCentred,
                                 2});
    platform::Place(title, {2880, 120, 4095, 855});
    title.show();
    EXPECT_EQ(title.property("caption").toString(), "Plinkety");
    const QImage drawn = title.grab().toImage();
    int white = 0;
    // Stays 10 pixels off each end, because the raised bevel is white too and would be taken for
    // the caption.
    for (int x = 10; x < title.width() - 10; ++x) {
        if (drawn.pixelColor(x, title.height() / 2) == QColor(Qt::white)) ++white;
    }
    EXPECT_GT(white, 0);
}

}  // namespace
