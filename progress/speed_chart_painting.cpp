// The speed chart: one line per drill through its daily mean speeds, the best result marked
// with a star and the latest with a ring, and beside the plot each drill's figures in words.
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
#include "progress/history_clock.h"
#include "progress/report_painting.h"

namespace progress {

namespace {

constexpr double kLegendWidth = 230;
constexpr double kMargin = 36;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string SeriesFigures(const SpeedSeries& series) {
    if (series.results == 0) return "nothing yet";
    return "best " + std::to_string(static_cast<int>(series.best.speed)) + ", latest " +
           std::to_string(static_cast<int>(series.latest.speed));
}

std::string AccuracyWords(const SpeedSeries& series) {
    if (series.accuracy < 0) return series.results == 0 ? "" : "free typing: no keys judged";
    return std::to_string(static_cast<int>(std::lround(series.accuracy * 100))) + "% of keys right";
}

void PaintAxes(QPainter& painter, const QRectF& area, const ProgressReport& report) {
    const QRectF plot = PlotArea(area);
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    const double top = ChartTop(report);
    for (int step = 0; step <= 4; ++step) {
        const double y = plot.bottom() - plot.height() * step / 4;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.drawText(QRectF(area.left(), y - 10, kMargin - 6, 20),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(static_cast<int>(top * step / 4)));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 20), Qt::AlignLeft,
                     Text(DayLabel(report.firstDay)));
    if (report.lastDay != report.firstDay) {
        painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 20), Qt::AlignRight,
                         Text(DayLabel(report.lastDay)));
    }
    painter.drawText(QRectF(plot.left(), area.top(), plot.width(), 18), Qt::AlignLeft,
                     "words per minute");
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

// `top` is ChartTop(report), worked out once for the chart: it reads every point, and ten
// years of days made asking it again for each point a second's work.
QPointF PointUnder(const QRectF& area, const ProgressReport& report, const SpeedPoint& point,
                   double top) {
    const QRectF plot = PlotArea(area);
    const int span = report.lastDay - report.firstDay;
    const double x = span == 0 ? plot.center().x()
                               : plot.left() + plot.width() * (point.day - report.firstDay) / span;
    const double y = plot.bottom() - plot.height() * point.speed / top;
    return {x, y};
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

// The drill's own line pattern and marker: the series stay apart without their colours.
void PaintSeries(QPainter& painter, const QRectF& area, const ProgressReport& report,
                 const SpeedSeries& series, const SeriesLook& look, double top) {
    if (series.points.empty()) return;
    const QColor colour = SeriesColour(series.mode);
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(series.points.size()));
    for (const SpeedPoint& point : series.points) line << PointUnder(area, report, point, top);
    painter.setPen(QPen(colour, 3, look.line, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.setBrush(colour);
    painter.setPen(QPen(colour, 1));
    PaintMarkers(painter, line, PlotArea(area).width(), [&look](QPainter& on, const QPointF& at) {
        PaintMarker(on, at, 4.5, look.marker);
    });
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 215, 0));
    PaintStar(painter, PointUnder(area, report, series.best, top), 9);
    painter.setPen(QPen(colour.darker(130), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(PointUnder(area, report, series.latest, top), 8, 8);
}

void PaintLegend(QPainter& painter, const QRectF& area, const ProgressReport& report) {
    double y = area.top() + 4;
    const double left = area.right() - kLegendWidth + 12;
    // Three series stand 66 apart; a fourth (the Trouble Keys drill) closes them up so the
    // legend and its key to the markers still fit the chart's height.
    const double pitch =
        std::min(66.0, (area.height() - 24) /
                           static_cast<double>(std::max<std::size_t>(3, report.series.size())));
    for (std::size_t i = 0; i < report.series.size(); ++i) {
        const SpeedSeries& series = report.series[i];
        const SeriesLook look = SeriesLookAt(static_cast<int>(i));
        const QColor colour = SeriesColour(series.mode);
        painter.setPen(QPen(colour, 3, look.line, Qt::FlatCap));
        painter.drawLine(QPointF(left - 4, y + 10), QPointF(left + 26, y + 10));
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        PaintMarker(painter, QPointF(left + 11, y + 10), 4.5, look.marker);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.drawText(QPointF(left + 30, y + 15), Text(series.name));
        painter.restore();
        painter.drawText(QPointF(left + 30, y + 33), Text(SeriesFigures(series)));
        painter.drawText(QPointF(left + 30, y + 50), Text(AccuracyWords(series)));
        y += pitch;
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 215, 0));
    PaintStar(painter, QPointF(left + 11, y + 8), 7);
    painter.drawText(QPointF(left + 30, y + 13), "best");
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(left + 100, y + 8), 6, 6);
    painter.drawText(QPointF(left + 114, y + 13), "latest");
}

}  // namespace

QColor SeriesColour(int mode) {
    const ActivityRow* row = ActivityRowOf(mode);
    if (row == nullptr) return Qt::black;
    return {row->seriesColour.red, row->seriesColour.green, row->seriesColour.blue};
}

QRectF PlotArea(const QRectF& area) {
    return QRectF(area.left() + kMargin, area.top() + 22,
                  area.width() - kMargin - kLegendWidth - 12, area.height() - 22 - 26);
}

double ChartTop(const ProgressReport& report) {
    double highest = 0;
    for (const SpeedSeries& series : report.series) {
        for (const SpeedPoint& point : series.points) highest = std::max(highest, point.speed);
        if (series.results > 0) highest = std::max(highest, series.best.speed);
    }
    return std::max(20.0, std::ceil(highest / 20) * 20);
}

QPointF ChartPoint(const QRectF& area, const ProgressReport& report, const SpeedPoint& point) {
    return PointUnder(area, report, point, ChartTop(report));
}

void PaintSpeedChart(QPainter& painter, const QRectF& area, const ProgressReport& report) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    PaintAxes(painter, area, report);
    const double top = ChartTop(report);
    for (std::size_t i = 0; i < report.series.size(); ++i)
        PaintSeries(painter, area, report, report.series[i], SeriesLookAt(static_cast<int>(i)),
                    top);
    PaintLegend(painter, area, report);
    painter.restore();
}

}  // namespace progress
