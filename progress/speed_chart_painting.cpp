// The speed chart: one line per drill through its daily mean speeds, or through each result
// in turn while there are few days, the best result marked with a star in the drill's colour
// and the latest with a ring, and beside the plot each drill's figures in words. Where things
// stand is speed_chart_layout's; this only draws.
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "drills/activities.h"
#include "progress/heat_map_scale.h"
#include "progress/report_painting.h"
#include "progress/speed_chart_layout.h"
#include "progress/speed_chart_legend.h"

namespace progress {

namespace {

void PaintAxes(QPainter& painter, const SpeedChartLayout& layout) {
    const QRectF& plot = layout.plot;
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    for (const SpeedTick& tick : layout.ticks) {
        painter.drawLine(QPointF(plot.left(), tick.y), QPointF(plot.right(), tick.y));
        painter.drawText(tick.label, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(tick.speed, 'f', 0));
    }
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    for (double x : layout.dayStarts)
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(Qt::black);
    for (const DayCaption& day : layout.days) painter.drawText(day.box, day.align, day.text);
    painter.drawText(QRectF(plot.left(), plot.top() - 22, plot.width(), 18), Qt::AlignLeft,
                     "words per minute");
}

void PaintNothingYet(QPainter& painter, const SpeedChartLayout& layout) {
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(layout.plot, Qt::AlignCenter | Qt::TextWordWrap, layout.nothingYet);
}

void PaintStar(QPainter& painter, const QPointF& centre, double radius) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const QPointF corner(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0) {
            star.moveTo(corner);
        } else {
            star.lineTo(corner);
        }
    }
    star.closeSubpath();
    painter.drawPath(star);
}

// Draws a series's marker centred on a point.
using MarkerPainter = std::function<void(QPainter&, const QPointF&)>;

// A series's marker drawn once at each quarter of a pixel's offset, to be copied where its
// points lie: ten years of days are ten thousand markers, and drawing each with its outline
// took most of the window's opening.
class MarkerStamps {
  public:
    MarkerStamps(const QPen& pen, const QBrush& brush, const MarkerPainter& paint) {
        for (int y = 0; y < kPhases; ++y) {
            for (int x = 0; x < kPhases; ++x) {
                QImage& stamp = stamps_[y][x];
                stamp = QImage(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
                stamp.fill(Qt::transparent);
                QPainter onStamp(&stamp);
                onStamp.setRenderHint(QPainter::Antialiasing);
                onStamp.setPen(pen);
                onStamp.setBrush(brush);
                paint(onStamp,
                      QPointF(kCentre + double(x) / kPhases, kCentre + double(y) / kPhases));
            }
        }
    }
    // `at` in device pixels, with the painter's transform reset.
    void Stamp(QPainter& painter, const QPointF& at) const {
        const auto [left, x] = Split(at.x());
        const auto [top, y] = Split(at.y());
        painter.drawImage(QPoint(left - kCentre, top - kCentre), stamps_[y][x]);
    }

  private:
    static constexpr int kPhases = 4;
    static constexpr int kSide = 16;  // a marker and its outline, 11 pixels across, with room
    static constexpr int kCentre = 8;
    static std::pair<int, int> Split(double v) {
        const double quarters = std::round(v * kPhases);
        const int whole = static_cast<int>(std::floor(quarters / kPhases));
        return {whole, static_cast<int>(quarters) - whole * kPhases};
    }
    QImage stamps_[kPhases][kPhases];
};

// More points than the plot has pixels across (years of days) overlap into a band, and on
// the screen their markers are copied from one drawn once; fewer, and in a PDF, each is
// drawn, so they keep their look exactly.
void PaintMarkers(QPainter& painter, const QPolygonF& points, double across,
                  const MarkerPainter& paint) {
    const bool onScreen = painter.paintEngine() != nullptr &&
                          painter.paintEngine()->type() == QPaintEngine::Raster &&
                          painter.deviceTransform().type() <= QTransform::TxTranslate;
    if (points.size() <= across || !onScreen) {
        for (const QPointF& point : points) paint(painter, point);
        return;
    }
    const MarkerStamps stamps(painter.pen(), painter.brush(), paint);
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    painter.resetTransform();
    for (const QPointF& point : points) stamps.Stamp(painter, toDevice.map(point));
    painter.restore();
}

// The drill's own line pattern and marker: the series stay apart without their colours. Its
// best is a star of its own colour, so a parent sees whose best it is.
void PaintSeries(QPainter& painter, const SeriesMarks& marks, int mode, const SeriesLook& look,
                 double across) {
    if (marks.marks.empty()) return;
    const QColor colour = SeriesColour(mode);
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(marks.marks.size()));
    for (const QPointF& point : marks.marks) line << point;
    painter.setPen(QPen(colour, 3, look.line, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.setBrush(colour);
    painter.setPen(QPen(colour, 1));
    PaintMarkers(painter, line, across, [&look](QPainter& on, const QPointF& at) {
        PaintMarker(on, at, 4.5, look.marker);
    });
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    PaintStar(painter, marks.best, 9);
    painter.setPen(QPen(colour.darker(130), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(marks.latest, 8, 8);
}

void PaintLegendLine(QPainter& painter, const LegendLine& line, const QFont& plain,
                     const QFont& bold) {
    painter.setFont(line.bold ? bold : plain);
    painter.drawText(line.baseline, line.text);
}

void PaintLegend(QPainter& painter, const SpeedChartLegend& legend, const ProgressReport& report) {
    painter.save();
    QFont bold = legend.font;
    bold.setBold(true);
    for (std::size_t i = 0; i < report.series.size() && i < legend.entries.size(); ++i) {
        const LegendEntry& entry = legend.entries[i];
        const SeriesLook look = SeriesLookAt(static_cast<int>(i));
        const QColor colour = SeriesColour(report.series[i].mode);
        const double middle = entry.marker.y();
        painter.setPen(QPen(colour, 3, look.line, Qt::FlatCap));
        painter.drawLine(QPointF(entry.swatch.left(), middle),
                         QPointF(entry.swatch.right(), middle));
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        PaintMarker(painter, entry.marker, 4.5, look.marker);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        for (const LegendLine& line : entry.lines)
            PaintLegendLine(painter, line, legend.font, bold);
    }
    const LegendKey& key = legend.key;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);  // each drill's best is a star in its own colour
    PaintStar(painter, key.star, key.starRadius);
    PaintLegendLine(painter, key.best, legend.font, bold);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(key.ring, key.ringRadius, key.ringRadius);
    PaintLegendLine(painter, key.latest, legend.font, bold);
    painter.restore();
}

}  // namespace

QColor SeriesColour(int mode) {
    const ActivityRow* row = ActivityRowOf(mode);
    if (row == nullptr) return Qt::black;
    return {row->seriesColour.red, row->seriesColour.green, row->seriesColour.blue};
}

void PaintSpeedChart(QPainter& painter, const QRectF& area, const ProgressReport& report) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const SpeedChartLayout layout =
        LayOutSpeedChart(area, report, QFontMetricsF(painter.font(), painter.device()));
    if (layout.nothingYet.isEmpty()) {
        PaintAxes(painter, layout);
    } else {
        PaintNothingYet(painter, layout);
    }
    for (std::size_t i = 0; i < report.series.size(); ++i)
        PaintSeries(painter, layout.series[i], report.series[i].mode,
                    SeriesLookAt(static_cast<int>(i)), layout.plot.width());
    PaintLegend(
        painter,
        LayOutSpeedChartLegend(area, report, layout.legendLeft, painter.font(), painter.device()),
        report);
    painter.restore();
}

}  // namespace progress
