// The window icon comes from the pictures drawn from its SVG when the program was built, and
// they show the same picture the SVG does.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

#include "platform/window.h"

// The SVG pictures are registered by start-up, which this test does not run.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

constexpr const char* kIcon = ":/pictures/window_icon.svg";

QImage FromSvg(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QString::fromLatin1(kIcon)).render(&painter);
    return image;
}

// The largest difference of any channel of any pixel, 0..255.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            largest =
                std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
        }
    }
    return largest;
}

TEST(WindowIcon, IsTheSvgDrawnAtBuildTimeAtEachSizeTheWindowSystemGets) {
    RegisterPictures();
    platform::Window window({"Icon", 1500, 1500, platform::colours::kLightGrey, kIcon});
    const QIcon icon = window.windowIcon();
    const QList<QSize> sizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    ASSERT_EQ(icon.availableSizes(), sizes) << "drawn when shown, not when built";
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), size);
        const QImage drawn = FromSvg(size.width()).convertToFormat(QImage::Format_ARGB32);
        EXPECT_LE(LargestDifference(shown, drawn), 8);
    }
}

TEST(WindowIcon, AnSvgWithNoPicturesDrawnAtBuildTimeIsUsedItself) {
    RegisterPictures();
    platform::Window window(
        {"Icon", 1500, 1500, platform::colours::kLightGrey, ":/pictures/stop.svg"});
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
}

}  // namespace
