#include "progress/speed_chart_legend.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace progress {

namespace {

// The first spacing, kept wherever it fits: three drills 66 apart, a fourth closing them up.
constexpr double kTop = 4;
constexpr double kRoomyPitch = 66;
constexpr double kTextIndent = 30;
// Stacked by their heights: a pixel between lines, a gap between drills that grows with the
// room up to a limit. All three lines are drawn a little smaller before they are folded into
// two, and two down to three quarters of the chart's font before only the names are left.
constexpr double kLineGap = 1;
constexpr double kLeastGap = 3;
constexpr double kMostGap = 12;
constexpr double kBottom = 2;
constexpr std::array<double, 6> kFontSteps = {1.0, 0.95, 0.9, 0.85, 0.8, 0.75};
constexpr double kLeastForAllLines = 0.85;
constexpr double kMarkerRadius = 4.5;  // as on the plot
constexpr double kStarRadius = 7;
constexpr double kRingRadius = 6;
constexpr double kRingAt = 100;
constexpr double kLatestAt = 114;

// All three lines; the figures and the accuracy folded under and beside the name; or the
// name alone.
enum class Form { kFull, kFolded, kNames };

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string SeriesFigures(const SpeedSeries& series) {
    if (series.results == 0) return "nothing yet";
    return "best " + std::to_string(static_cast<int>(series.best.speed)) + ", latest " +
           std::to_string(static_cast<int>(series.latest.speed));
}

int Percent(const SpeedSeries& series) {
    return static_cast<int>(std::lround(series.accuracy * 100));
}

std::string AccuracyWords(const SpeedSeries& series) {
    if (series.accuracy < 0) return series.results == 0 ? "" : "free typing: no keys judged";
    return std::to_string(Percent(series)) + "% of keys right";
}

// The accuracy short enough to stand beside the drill's name.
std::string AccuracyNote(const SpeedSeries& series) {
    if (series.accuracy < 0) return series.results == 0 ? "" : "free typing";
    return std::to_string(Percent(series)) + "% right";
}

QFont Scaled(const QFont& font, double factor) {
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * factor);
    } else if (font.pixelSize() > 0) {
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    }
    return scaled;
}

QFont Bold(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The two fonts' measures on the device the legend is painted on.
struct Measures {
    QFontMetricsF plain;
    QFontMetricsF bold;
    double ascent() const { return std::max(plain.ascent(), bold.ascent()); }
    double descent() const { return std::max(plain.descent(), bold.descent()); }
    // From one line's baseline to the next, no box touching another.
    double pitch() const {
        return std::max({plain.lineSpacing(), bold.lineSpacing(), ascent() + descent()}) + kLineGap;
    }
    // From a line's baseline up to the middle of its letters, where a mark beside it centres.
    double toMiddle() const { return (plain.ascent() - plain.descent()) / 2; }
};

Measures MeasuresOf(const QFont& font, const QPaintDevice* device) {
    return {QFontMetricsF(font, device), QFontMetricsF(Bold(font), device)};
}

LegendLine LineAt(const Measures& m, const QString& text, QPointF baseline, bool bold) {
    const QFontMetricsF& metrics = bold ? m.bold : m.plain;
    const QRectF box(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                     metrics.ascent() + metrics.descent());
    return {text, baseline, box, bold};
}

void AddLine(LegendEntry& entry, const Measures& m, const std::string& text, QPointF baseline,
             bool bold = false) {
    if (!text.empty()) entry.lines.push_back(LineAt(m, Text(text), baseline, bold));
}

// The stroke and the marker on it, centred on `middle` beside the name.
void PlaceSwatch(LegendEntry& entry, double left, double middle) {
    entry.marker = QPointF(left + 11, middle);
    const double half = kMarkerRadius + 0.5;  // the marker's outline is a pixel's pen
    entry.swatch = QRectF(left - 4, middle - half, 30, 2 * half);
}

LegendEntry EntryOf(const SpeedSeries& series, Form form, const Measures& m, double left,
                    double firstBaseline) {
    LegendEntry entry;
    const double x = left + kTextIndent;
    PlaceSwatch(entry, left, firstBaseline - m.toMiddle());
    AddLine(entry, m, series.name, QPointF(x, firstBaseline), true);
    if (form == Form::kNames) return entry;
    if (form == Form::kFolded) {
        const double nameEnd = x + m.bold.horizontalAdvance(Text(series.name));
        AddLine(entry, m, AccuracyNote(series),
                QPointF(nameEnd + m.plain.horizontalAdvance("  "), firstBaseline));
    }
    const double second = firstBaseline + m.pitch();
    AddLine(entry, m, SeriesFigures(series), QPointF(x, second));
    if (form == Form::kFull)
        AddLine(entry, m, AccuracyWords(series), QPointF(x, second + m.pitch()));
    return entry;
}

// The star and the ring centred on `middle`, their words on `baseline`.
LegendKey KeyAt(const Measures& m, double left, double middle, double baseline, double factor) {
    LegendKey key;
    key.starRadius = kStarRadius * factor;
    key.ringRadius = kRingRadius * factor;
    key.star = QPointF(left + 11, middle);
    key.ring = QPointF(left + kRingAt * factor, middle);
    // The star's points reach its radius; its outline and the ring's pen add half a pixel.
    const double starHalf = key.starRadius + 0.5;
    const double ringHalf = key.ringRadius + 0.5;
    key.starBox = QRectF(key.star.x() - starHalf, middle - starHalf, 2 * starHalf, 2 * starHalf);
    key.ringBox = QRectF(key.ring.x() - ringHalf, middle - ringHalf, 2 * ringHalf, 2 * ringHalf);
    key.best = LineAt(m, "best", QPointF(left + kTextIndent, baseline), false);
    key.latest = LineAt(m, "latest", QPointF(left + kLatestAt * factor, baseline), false);
    return key;
}

std::size_t RowsOf(Form form) {
    return form == Form::kFull ? 3 : form == Form::kFolded ? 2 : 1;
}

// The legend as it was first drawn: each drill at a fixed pitch, its lines at fixed offsets.
SpeedChartLegend Roomy(const QRectF& area, const ProgressReport& report, double left,
                       const QFont& font, const Measures& m) {
    SpeedChartLegend legend;
    legend.font = font;
    const double drills = static_cast<double>(std::max<std::size_t>(3, report.series.size()));
    const double pitch = std::min(kRoomyPitch, (area.height() - 24) / drills);
    double y = area.top() + kTop;
    for (const SpeedSeries& series : report.series) {
        LegendEntry entry;
        const double x = left + kTextIndent;
        PlaceSwatch(entry, left, y + 10);
        AddLine(entry, m, series.name, QPointF(x, y + 15), true);
        AddLine(entry, m, SeriesFigures(series), QPointF(x, y + 33));
        AddLine(entry, m, AccuracyWords(series), QPointF(x, y + 50));
        legend.entries.push_back(entry);
        y += pitch;
    }
    legend.key = KeyAt(m, left, y + 8, y + 13, 1);
    return legend;
}

// Stacked by the lines' real heights, the drills spread over the room the chart gives.
SpeedChartLegend Stacked(const QRectF& area, const ProgressReport& report, double left,
                         const QFont& font, double factor, Form form, const QPaintDevice* device) {
    SpeedChartLegend legend;
    legend.font = font;
    const Measures m = MeasuresOf(font, device);
    const double keyHeight = std::max(m.pitch(), 2 * (kStarRadius * factor + 0.5));
    const double drills = static_cast<double>(report.series.size());
    const double filled = kTop + drills * RowsOf(form) * m.pitch() + keyHeight + kBottom;
    const double gap =
        std::clamp((area.height() - filled) / std::max(1.0, drills), kLeastGap, kMostGap);
    double top = area.top() + kTop;
    for (const SpeedSeries& series : report.series) {
        legend.entries.push_back(EntryOf(series, form, m, left, top + m.ascent()));
        top += RowsOf(form) * m.pitch() + gap;
    }
    const double middle = top + keyHeight / 2;
    legend.key = KeyAt(m, left, middle, middle + m.toMiddle(), factor);
    return legend;
}

bool Fits(const SpeedChartLegend& legend, const QRectF& area) {
    const std::vector<QRectF> boxes = LegendBoxes(legend);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!area.contains(boxes[i])) return false;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].intersects(boxes[j])) return false;
    }
    return true;
}

}  // namespace

std::vector<QRectF> LegendBoxes(const SpeedChartLegend& legend) {
    std::vector<QRectF> boxes;
    for (const LegendEntry& entry : legend.entries) {
        boxes.push_back(entry.swatch);
        for (const LegendLine& line : entry.lines) boxes.push_back(line.box);
    }
    const LegendKey& key = legend.key;
    for (const QRectF& box : {key.starBox, key.best.box, key.ringBox, key.latest.box})
        boxes.push_back(box);
    return boxes;
}

SpeedChartLegend LayOutSpeedChartLegend(const QRectF& area, const ProgressReport& report,
                                        double left, const QFont& font,
                                        const QPaintDevice* device) {
    SpeedChartLegend roomy = Roomy(area, report, left, font, MeasuresOf(font, device));
    if (Fits(roomy, area)) return roomy;
    SpeedChartLegend smallest;
    for (Form form : {Form::kFull, Form::kFolded, Form::kNames}) {
        for (double factor : kFontSteps) {
            if (form == Form::kFull && factor < kLeastForAllLines) break;
            smallest = Stacked(area, report, left, Scaled(font, factor), factor, form, device);
            if (Fits(smallest, area)) return smallest;
        }
    }
    return smallest;  // on a chart shorter than any the program draws, the least there is
}

}  // namespace progress
