/*
 * Shows labels, shapes, lines and images inside a host window and compares their properties and
 * grabbed pixels with worked-out values. Positions go in as twips and the pixels expected follow
 * at 15 twips each, so a width of 735 is 49 pixels. Grabbed images are in the widget's own
 * coordinates, while a widget's geometry is in those of its parent. One test stacks the surfaces
 * over a button to see that they leave mouse and focus alone.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "platform/control.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::Image;
using platform::Label;
using platform::Line;
using platform::Shape;

TEST(Label, CaptionLookAndRefreshAtOnce) {
    HostWindow host;
    auto* label = new Label(&host.window, {"Previous",
                                           platform::colours::kDarkRed,
                                           platform::colours::kYellow,
                                           {"MS Sans Serif", 12, true, false},
                                           platform::LabelAlign::kRight});
    platform::Place(*label, {3600, 240, 1695, 495});
    label->show();
    EXPECT_EQ(label->property("caption").toString(), "Previous");
    EXPECT_EQ(label->property("backColor").value<QColor>(), QColor(192, 0, 0));
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    // The caption is aligned right, so this pixel near the left corner shows background and no
    // lettering.
    EXPECT_EQ(label->grab().toImage().pixelColor(2, 2), QColor(192, 0, 0));

    // Lets the paints caused by show run before the counter starts, so they are not taken for the
    // one Refresh must make.
    QTest::qWait(20);
    PaintCounter counter(*label);
    label->SetCaption("57 words & more");
    EXPECT_EQ(label->property("caption").toString(), "57 words & more");
    EXPECT_EQ(label->text(), "57 words & more");
    // No event loop runs between SetCaption and the check, so a paint that was merely scheduled
    // would not be counted.
    label->Refresh();
    EXPECT_GE(counter.paints, 1) << "drawn before Refresh returns";
}

TEST(Surface, ClicksAndFocusPassThroughToWhatLiesBeneath) {
    HostWindow host;
    // Declared after the host, the button is destroyed first and leaves its parent; the other way
    // round the window would try to delete an object on the stack.
    QPushButton button("under", &host.window);
    platform::Place(button, {0, 0, 1500, 1500});
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    Shape shape(&host.window, {});
    // A line takes its place from its end points, so it is missing from the Place loop below. At y
    // 750 twips it runs through pixel row 50, which puts all four surfaces over the point (50, 50)
    // tested later.
    Line line(&host.window, 0, 750, 1500, 750, platform::colours::kBlue, 3);
    Image image(&host.window, "");
    Label label(&host.window, {});
    for (QWidget* surface : std::vector<QWidget*>{&shape, &image, &label}) {
        platform::Place(*surface, {0, 0, 1500, 1500});
    }
    for (QWidget* w : std::vector<QWidget*>{&button, &shape, &line, &image, &label}) {
        w->show();
        w->raise();  // each on top of the button, to show the click goes through anyway
    }
    for (QWidget* surface : std::vector<QWidget*>{&shape, &line, &image, &label}) {
        SCOPED_TRACE(surface->metaObject()->className());
        EXPECT_EQ(surface->focusPolicy(), Qt::NoFocus);
    }
    // A click goes to the topmost widget under the pointer that takes the mouse.
    QWidget* hit = host.window.childAt(50, 50);
    EXPECT_EQ(hit, &button);
    // mouseClick delivers to the widget it is handed, so it is childAt above that proves the
    // surfaces are passed over; this shows the button then reacts.
    QTest::mouseClick(hit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The filled shape is 40 pixels wide with a border of 5: columns 0 to 4 are black, 5 to 34 blue
// and 35 to 39 black. The checks at 4 and 5 sit on either side of that edge.
TEST(Shape, BorderInsideTheRectangleAndOptionalFill) {
    HostWindow host;
    Shape filled(&host.window,
                 {false, platform::colours::kBlack, 5, true, platform::colours::kBlue});
    Shape open(&host.window, {false, platform::colours::kRed, 2, false, {}});
    platform::Place(filled, {0, 0, 600, 600});
    platform::Place(open, {900, 0, 255, 255});
    host.window.setAutoFillBackground(true);
    host.window.setPalette(QPalette(QColor(Qt::white)));
    filled.show();
    open.show();
    const QImage f = filled.grab().toImage();
    EXPECT_EQ(f.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(f.pixelColor(4, 20), QColor(Qt::black));
    EXPECT_EQ(f.pixelColor(5, 20), QColor(Qt::blue));
    EXPECT_EQ(f.pixelColor(39, 39), QColor(Qt::black));
    EXPECT_EQ(f.pixelColor(20, 20), QColor(Qt::blue));
    const QImage o = open.grab().toImage();
    EXPECT_EQ(o.pixelColor(1, 8), QColor(Qt::red));
    EXPECT_EQ(o.pixelColor(8, 8), QColor(Qt::white)) << "no fill: the container shows through";
}

TEST(Line, CoversTheBoundingBoxOfItsPointsAndDrawsBetweenThem) {
    HostWindow host;
    Line line(&host.window, 120, 1710, 2280, 1710, platform::colours::kBlue, 3);
    line.show();
    const QRect box = line.geometry();
    EXPECT_TRUE(box.contains(QPoint(8, 114)));
    EXPECT_TRUE(box.contains(QPoint(152, 114)));
    EXPECT_EQ(line.property("twipLeft").toInt(), 120);
    EXPECT_EQ(line.property("twipTop").toInt(), 1710);
    EXPECT_EQ(line.property("twipWidth").toInt(), 2160);
    const QImage drawn = line.grab().toImage();
    // The end points lie at x 8 and 152, both at y 114, so the middle is (80, 114) in the window;
    // taking off the box's corner gives the place in the grabbed image.
    const QPoint middle = QPoint(80, 114) - box.topLeft();
    EXPECT_EQ(drawn.pixelColor(middle), QColor(Qt::blue));
}

TEST(Image, StretchesItsPictureToTheControl) {
    QTemporaryDir folder;
    const std::string picture = folder.filePath("arrow.svg").toStdString();
    // The stream is a temporary, closed at the end of this statement, so the whole picture is on
    // disk before Image is given its path.
    std::ofstream(picture) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                           << R"(<rect width="5" height="10" fill="#0000ff"/>)"
                           << R"(<rect x="5" width="5" height="10" fill="#ff0000"/></svg>)";
    HostWindow host;
    Image image(&host.window, picture);
    platform::Place(image, {0, 1920, 735, 645});
    image.show();
    const QImage drawn = image.grab().toImage();
    // The square picture goes into 49 by 43 pixels. Kept square and centred it would cover columns
    // 3 to 45, so columns 2 and 46 have colour only if it is really stretched.
    EXPECT_EQ(drawn.pixelColor(2, 21), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(46, 21), QColor(Qt::red)) << "stretched to all 49 pixels";

    platform::Place(image, {0, 1920, 1470, 645});
    // The control is now 98 pixels wide; a picture left at its former 49 would not reach column
    // 95.
    EXPECT_EQ(image.grab().toImage().pixelColor(95, 21), QColor(Qt::red))
        << "re-drawn at the new size";
}

TEST(Image, AMissingPictureDrawsNothingAndDoesNotFail) {
    HostWindow host;
    Image image(&host.window, ":/no/such/picture.svg");
    platform::Place(image, {0, 0, 735, 645});
    image.show();
    EXPECT_FALSE(image.grab().isNull());
}

}  // namespace
