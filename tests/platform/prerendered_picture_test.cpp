// The pictures drawn when the program was built are the very pixels the program would draw
// from their SVGs, and a size the build did not store is drawn.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "platform/picture_drawing.h"
#include "platform/prerendered_picture.h"

// Makes the linked-in picture resources available even if the linker would otherwise drop them
// from a static library. The macro declares a global function, so it cannot be used inside a
// namespace.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

using platform::DrawPicture;
using platform::PictureAt;
using platform::PrerenderedPicture;

// "logo-315x350.argb32" gives ":/pictures/logo.svg" and 315 x 350.
struct Stored {
    QString svg;
    QSize size;
};

std::vector<Stored> EveryStoredPicture() {
    // The first group is greedy, so a name that contains dashes itself is still split at the last
    // one: "a-b-16x16.argb32" gives "a-b", 16 and 16.
    static const QRegularExpression name(QStringLiteral(R"(^(.*)-(\d+)x(\d+)\.argb32$)"));
    std::vector<Stored> stored;
    QDirIterator files(QStringLiteral(":/pictures"));
    while (files.hasNext()) {
        const QRegularExpressionMatch parts = name.match(files.next());
        // Files that are not stored pixels, such as the SVGs themselves, do not match and are
        // passed over.
        if (!parts.hasMatch()) continue;
        stored.push_back({parts.captured(1) + QStringLiteral(".svg"),
                          {parts.captured(2).toInt(), parts.captured(3).toInt()}});
    }
    return stored;
}

TEST(PrerenderedPicture, IsThePictureTheProgramWouldDraw) {
    RegisterPictures();
    const std::vector<Stored> stored = EveryStoredPicture();
    // Without a least number the loop below would pass on an empty list, for instance if the
    // resources had not been registered.
    ASSERT_GE(stored.size(), 4u + 7u) << "the window icon's sizes and the logo's scales";
    for (const Stored& picture : stored) {
        SCOPED_TRACE(platform::PrerenderedName(picture.svg, picture.size).toStdString());
        const QImage read = PrerenderedPicture(picture.svg, picture.size);
        // Compared first, so a missing picture, which has an empty size, stops the test with a
        // clear message.
        ASSERT_EQ(read.size(), picture.size);
        EXPECT_EQ(read, DrawPicture(picture.svg, picture.size));
    }
}

TEST(PrerenderedPicture, ASizeNotStoredIsDrawnFromTheSvg) {
    RegisterPictures();
    const QString logo = QStringLiteral(":/pictures/logo.svg");
    const QSize odd(181, 203);
    // First shows that this size really is not stored; otherwise the next line would not exercise
    // the drawing.
    EXPECT_TRUE(PrerenderedPicture(logo, odd).isNull());
    EXPECT_EQ(PictureAt(logo, odd), DrawPicture(logo, odd));
    EXPECT_TRUE(PictureAt(QStringLiteral(":/pictures/no_such_picture.svg"), odd).isNull());
    // A size with no width has no pixels to draw, so the result is a null image even though the
    // SVG exists.
    EXPECT_TRUE(PictureAt(logo, QSize(0, 10)).isNull());
}

}  // namespace
