// The pictures the program shows are built from the SVGs of app/pictures with their text
// turned into outlines: no text is left to lay out, and each draws as its source does.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/state/about_box.h"
#include "platform/prerendered_picture.h"
#include "platform/screen_scale.h"

static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

QImage Drawn(const QString& svg, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(svg).render(&painter);
    return image;
}

struct Difference {
    int largest = 0;  // of any channel of any pixel, 0..255
    double mean = 0;
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int most =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            d.largest = std::max(d.largest, most);
            d.mean += most;
        }
    }
    d.mean /= a.width() * a.height();
    return d;
}

TEST(Pictures, HoldNoTextAndDrawAsTheirSources) {
    RegisterPictures();
    for (const char* name :
         {"logo", "stop", "window_icon", "help", "arrow_left", "arrow_right", "row_arrow"}) {
        SCOPED_TRACE(name);
        const QString built = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
        const QString source =
            QStringLiteral(PLINKETY_SOURCE_DIR "/app/pictures/%1.svg").arg(QLatin1String(name));
        QFile file(built);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("<text")) << "text left to lay out";
        // Four times the size, where a glyph misplaced by a fraction of a pixel shows.
        const QSize size = QSvgRenderer(source).defaultSize() * 4;
        const Difference d = Compare(Drawn(built, size.width(), size.height()),
                                     Drawn(source, size.width(), size.height()));
        EXPECT_LE(d.largest, 64);
        EXPECT_LT(d.mean, 1.0);
    }
}

// Drawn when the program was built at each scale common screens open at, so showing the
// About box draws no SVG.
TEST(Pictures, TheAboutBoxLogoIsStoredAtTheScalesScreensOpenAt) {
    RegisterPictures();
    const double before = platform::ScreenScale();
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.75, 4.0}) {
        SCOPED_TRACE(scale);
        platform::SetScreenScale(scale);
        AboutBox about;
        const QSize shown = about.Image1->size() * about.Image1->devicePixelRatioF();
        EXPECT_FALSE(
            platform::PrerenderedPicture(QStringLiteral(":/pictures/logo.svg"), shown).isNull())
            << shown.width() << "x" << shown.height() << " is drawn from the SVG when shown";
    }
    platform::SetScreenScale(before);
}

}  // namespace
