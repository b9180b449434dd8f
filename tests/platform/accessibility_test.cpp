// The accessible faces of the platform's drawn controls, as Qt gives them to any screen reader
// bridge: read in process here; tests/access reads them through AT-SPI from outside.
#include "platform/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include "platform/drawing_area.h"
#include "platform/frame.h"
#include "tests/platform/widget_host.h"

namespace {

QAccessibleInterface* FaceOf(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    // A fatal assertion cannot be used in a function that returns a value, so this records the
    // failure and hands back null; callers assert on the face before using it.
    if (!face) ADD_FAILURE() << "no accessible interface";
    return face;
}

TEST(Accessibility, ADrawingAreaReadsAsTheTextPrintedOnIt) {
    HostWindow host;
    auto* area = new platform::DrawingArea(&host.window, {});
    area->Print("Press F three times:");
    area->PrintPiece("ff");
    QAccessibleInterface* face = FaceOf(area);
    ASSERT_TRUE(face && face->textInterface());
    // The role is that of an edit box, so the read-only state has to go with it to tell a reader
    // that nothing can be typed there.
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_EQ(face->textInterface()->text(0, -1), "Press F three times:\nff");
    // Print ends its line and PrintPiece leaves its line open: 20 characters, a line break at
    // offset 20 and two more make 23, which puts "ff" at offsets 21 and 22.
    EXPECT_EQ(face->textInterface()->characterCount(), 23);
    EXPECT_EQ(face->textInterface()->text(21, 23), "ff");
    area->Clear();
    // The face was fetched before Clear, so it must read the area's present text and not a copy.
    EXPECT_EQ(face->textInterface()->characterCount(), 0);
}

TEST(Accessibility, AnAreaOfControlsReadsAsAGroup) {
    HostWindow host;
    auto* area = new platform::DrawingArea(&host.window, {});
    platform::ReadAsGroup(*area);
    platform::Describe(*area, "Keyboard");
    QAccessibleInterface* face = FaceOf(area);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::Grouping);
    EXPECT_EQ(face->text(QAccessible::Name), "Keyboard");
    // A group offers no text interface at all, which is different from offering an empty one.
    EXPECT_EQ(face->textInterface(), nullptr);
}

TEST(Accessibility, AFrameIsAGroupNamedByItsCaptionWithoutItsAccessMark) {
    HostWindow host;
    auto* frame =
        new platform::Frame(&host.window, {"Ch&oices && more", platform::colours::kYellow,
                                           platform::colours::kBlack, platform::FontSpec{}});
    QAccessibleInterface* face = FaceOf(frame);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::Grouping);
    // The single & marks the access key and vanishes, while the doubled one is a literal and
    // leaves a single &.
    EXPECT_EQ(face->text(QAccessible::Name), "Choices & more");
    platform::Describe(*frame, "Options", "What the drills use");
    // A name given by Describe takes the place of the caption, and the face already in hand shows
    // it at once.
    EXPECT_EQ(face->text(QAccessible::Name), "Options");
    EXPECT_EQ(face->text(QAccessible::Description), "What the drills use");
}

TEST(Accessibility, AnAnnouncementChangesOnlyTheDescription) {
    HostWindow host;
    auto* area = new platform::DrawingArea(&host.window, {});
    platform::Describe(*area, "What to type");
    // Replaces the description alone, so the control keeps its name, and prints nothing on the
    // area itself.
    platform::Announce(*area, "Press f, left index finger");
    QAccessibleInterface* face = FaceOf(area);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), "What to type");
    EXPECT_EQ(face->text(QAccessible::Description), "Press f, left index finger");
    EXPECT_EQ(area->printedText(), "");
}

}  // namespace
