// The speed chart with years of days, more points than the plot has pixels across, copies
// its markers on the screen from one drawn marker: it must look as the markers drawn one by
// one do, as they still are in a PDF and on a chart of fewer days.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <cmath>

#include "progress/progress_report.h"
#include "progress/report_painting.h"

namespace {

progress::ProgressReport YearsOfDays(int days) {
    progress::ProgressReport report;
    report.firstDay = 20000;
    report.lastDay = report.firstDay + days - 1;
    progress::SpeedSeries series;
    series.mode = 2;
    series.name = "Character Drill";
    for (int day = 0; day < days; ++day) {
        // Climbing over the years, a few words a minute up and down from day to day.
        const double speed = 5 + 25.0 * day / days + 3 * std::sin(day * 0.7);
        series.points.push_back({report.firstDay + day, speed});
    }
    series.best = series.points.back();
    series.latest = series.points.back();
    series.results = days;
    report.series.push_back(series);
    return report;
}

QImage OnScreen(const progress::ProgressReport& report) {
    QImage image(800, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    progress::PaintSpeedChart(painter, image.rect(), report);
    return image;
}

// Through a recording, which draws every dot as a PDF does.
QImage DotByDot(const progress::ProgressReport& report) {
    QPicture recording;
    {
        QPainter onRecording(&recording);
        progress::PaintSpeedChart(onRecording, QRectF(0, 0, 800, 300), report);
    }
    QImage image(800, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawPicture(0, 0, recording);
    return image;
}

// Of all pixels, the share that differ by more than a quarter in some channel.
double ShareDiffering(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int most = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                       std::abs(p.blue() - q.blue())});
            differing += most > 64 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

TEST(SpeedChart, YearsOfMarkersCopiedLookAsDrawnOneByOne) {
    for (int days : {3650, 730}) {
        SCOPED_TRACE(days);
        const progress::ProgressReport report = YearsOfDays(days);
        const QImage copied = OnScreen(report), drawn = DotByDot(report);
        EXPECT_LT(ShareDiffering(copied, drawn), 0.002);
        const progress::SpeedPoint& middle = report.series[0].points[days / 2];
        const QPoint at = progress::ChartPoint(copied.rect(), report, middle).toPoint();
        const QColor shown = copied.pixelColor(at), own = progress::SeriesColour(2);
        EXPECT_LE(std::abs(shown.red() - own.red()) + std::abs(shown.green() - own.green()) +
                      std::abs(shown.blue() - own.blue()),
                  6)
            << "a marker's middle shows the series's colour";
    }
}

}  // namespace
