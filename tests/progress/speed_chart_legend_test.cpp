// The speed chart's legend on every height the window and the PDF draw it at: no line of it
// stands on another or on a mark, none leaves the chart, a roomy chart keeps its first look,
// and the painter draws its ink inside the boxes the layout gives.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <string>
#include <vector>

#include "progress/progress_report.h"
#include "progress/report_painting.h"
#include "progress/speed_chart_layout.h"
#include "progress/speed_chart_legend.h"

namespace {

using progress::ProgressReport;
using progress::SpeedChartLegend;

progress::SpeedSeries SeriesOf(int mode, const char* name, double best, double latest,
                               double accuracy) {
    progress::SpeedSeries series;
    series.mode = mode;
    series.name = name;
    series.points = {{20000, latest}, {20006, latest}};
    series.best = {20003, best};
    series.latest = {20006, latest};
    series.results = 28;
    series.accuracy = accuracy;
    return series;
}

// The widest figures each drill can show: three-figure speeds, and a drill typed freely.
ProgressReport ReportOf(std::size_t drills) {
    ProgressReport report;
    report.firstDay = 20000;
    report.lastDay = 20006;
    report.series = {
        SeriesOf(2, "Character Drill", 112, 108, 0.88), SeriesOf(3, "Word Drill", 120, 99, 0.9),
        SeriesOf(4, "Timed Drill", 128, 128, -1), SeriesOf(5, "Trouble Keys", 104, 100, 1.0)};
    report.series.resize(drills);
    return report;
}

SpeedChartLegend LegendOn(const QRectF& area, const ProgressReport& report, const QFont& font,
                          const QPaintDevice* device) {
    const double left =
        progress::LayOutSpeedChart(area, report, QFontMetricsF(font, device)).legendLeft;
    return progress::LayOutSpeedChartLegend(area, report, left, font, device);
}

std::string Where(const QRectF& box) {
    return std::to_string(box.left()) + "," + std::to_string(box.top()) + " " +
           std::to_string(box.width()) + "x" + std::to_string(box.height());
}

void ExpectApartAndInside(const SpeedChartLegend& legend, const QRectF& area) {
    const std::vector<QRectF> boxes = progress::LegendBoxes(legend);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(area.contains(boxes[i])) << Where(boxes[i]) << " leaves " << Where(area);
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                << Where(boxes[i]) << " on " << Where(boxes[j]);
    }
}

// However short the chart, each drill's name and its best and latest speeds are there.
void ExpectEveryNameAndFigures(const SpeedChartLegend& legend, const ProgressReport& report) {
    ASSERT_EQ(legend.entries.size(), report.series.size());
    for (std::size_t i = 0; i < report.series.size(); ++i) {
        const std::vector<progress::LegendLine>& lines = legend.entries[i].lines;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0].text.toStdString(), report.series[i].name);
        const auto figures = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.text.startsWith("best ") && line.text.contains(", latest ");
        });
        EXPECT_NE(figures, lines.end()) << report.series[i].name;
    }
}

// The window's chart is never below half its height at scale 1 (its widget's least size), and
// paints at the program's scales 1 to 4 with the font of the window.
TEST(TheSpeedChartLegend, StaysApartAndInsideTheWindowsChartAtEveryHeight) {
    for (std::size_t drills : {3, 4}) {
        const ProgressReport report = ReportOf(drills);
        for (double scale : {1.0, 2.0, 3.0, 4.0}) {
            for (int height = 125; height <= 400; ++height) {
                SCOPED_TRACE(std::to_string(drills) + " drills, scale " + std::to_string(scale) +
                             ", " + std::to_string(height) + " high");
                const QRectF area(0, 0, 720, height);
                QImage image((area.size() * scale).toSize(), QImage::Format_RGB32);
                const SpeedChartLegend legend = LegendOn(area, report, QFont(), &image);
                ExpectEveryNameAndFigures(legend, report);
                ExpectApartAndInside(legend, area);
                if (HasFailure()) return;
            }
        }
    }
}

// The page's chart takes what the keyboard and the table leave, 280 to 360 points.
TEST(TheSpeedChartLegend, StaysApartAndInsideThePdfsChartAtEveryHeight) {
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pages);
    writer.setResolution(72);
    QFont font("Liberation Sans");
    font.setPointSizeF(9);
    for (std::size_t drills : {3, 4}) {
        const ProgressReport report = ReportOf(drills);
        for (int height = 280; height <= 360; height += 4) {
            SCOPED_TRACE(std::to_string(drills) + " drills, " + std::to_string(height) + " high");
            const QRectF area(0, 100, 515, height);
            const SpeedChartLegend legend = LegendOn(area, report, font, &writer);
            ExpectEveryNameAndFigures(legend, report);
            ExpectApartAndInside(legend, area);
        }
    }
}

// Where the first legend fitted, its lines stand where they stood and say what they said.
TEST(TheSpeedChartLegend, KeepsItsFirstLookOnARoomyChart) {
    struct Case {
        const char* name;
        std::size_t drills;
        double pitch;
    };
    const Case cases[] = {{"three drills", 3, 66}, {"four drills", 4, (250 - 24) / 4.0}};
    const QRectF area(0, 0, 720, 250);
    QImage image(720, 250, QImage::Format_RGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressReport report = ReportOf(c.drills);
        const SpeedChartLegend legend = LegendOn(area, report, QFont(), &image);
        ASSERT_EQ(legend.entries.size(), c.drills);
        EXPECT_EQ(legend.font, QFont());
        const double left = 720 - 230 + 12;
        for (std::size_t i = 0; i < c.drills; ++i) {
            const double y = 4 + c.pitch * static_cast<double>(i);
            const std::vector<progress::LegendLine>& lines = legend.entries[i].lines;
            ASSERT_EQ(lines.size(), 3u);
            const double baselines[] = {y + 15, y + 33, y + 50};
            for (std::size_t l = 0; l < 3; ++l) {
                EXPECT_DOUBLE_EQ(lines[l].baseline.x(), left + 30);
                EXPECT_DOUBLE_EQ(lines[l].baseline.y(), baselines[l]);
            }
            EXPECT_EQ(legend.entries[i].marker, QPointF(left + 11, y + 10));
        }
        const auto& first = legend.entries[0].lines;
        EXPECT_EQ(first[0].text, "Character Drill");
        EXPECT_EQ(first[1].text, "best 112, latest 108");
        EXPECT_EQ(first[2].text, "88% of keys right");
        EXPECT_EQ(legend.entries[2].lines[2].text, "free typing: no keys judged");
        const double keyY = 4 + c.pitch * static_cast<double>(c.drills);
        EXPECT_EQ(legend.key.star, QPointF(left + 11, keyY + 8));
        EXPECT_EQ(legend.key.ring, QPointF(left + 100, keyY + 8));
        EXPECT_EQ(legend.key.best.baseline, QPointF(left + 30, keyY + 13));
        EXPECT_EQ(legend.key.latest.baseline, QPointF(left + 114, keyY + 13));
    }
}

bool Inked(const QColor& pixel) {
    return pixel.lightness() < 200;
}

// On the short chart of the window as a desktop first opens it, all the legend's ink lies
// in the boxes laid out for it: what the layout keeps apart is what the parent sees apart.
TEST(TheSpeedChartLegend, IsPaintedInsideItsBoxes) {
    constexpr int kSlack = 2;  // antialiasing, and a glyph's overhang past its advance
    for (std::size_t drills : {3, 4}) {
        SCOPED_TRACE(std::to_string(drills) + " drills");
        const ProgressReport report = ReportOf(drills);
        const QRectF area(0, 0, 780, 155);
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            progress::PaintSpeedChart(painter, area, report);
        }
        const SpeedChartLegend legend = LegendOn(area, report, QFont(), &image);
        const std::vector<QRectF> boxes = progress::LegendBoxes(legend);
        const int legendLeft = static_cast<int>(area.right()) - 230 + 12 - 6;
        int strays = 0;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = legendLeft; x < image.width(); ++x) {
                if (!Inked(image.pixelColor(x, y))) continue;
                ++inked;
                const QPointF at(x + 0.5, y + 0.5);
                const bool inABox = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                    return b.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(at);
                });
                strays += inABox ? 0 : 1;
            }
        }
        EXPECT_GT(inked, 500) << "the legend is drawn";
        EXPECT_EQ(strays, 0);
    }
}

}  // namespace
