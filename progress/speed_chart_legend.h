// Where the speed chart's legend puts each drill's name and figures and the key to its best
// and latest marks, measured in the font they are drawn in so that no line stands on another
// and none leaves the chart. A roomy chart keeps the legend's first spacing; a short one
// stacks the lines by their real heights, then draws them a little smaller, then folds each
// drill's figures into two lines, and only on the very smallest keeps just the names. It
// paints nothing.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "progress/progress_report.h"

class QPaintDevice;

namespace progress {

struct LegendLine {
    QString text;
    QPointF baseline;  // where the text starts, on its baseline
    QRectF box;        // the text's advance across, its ascent and descent down
    bool bold = false;
};

struct LegendEntry {
    QPointF marker;  // the drill's marker, on a stroke of its line pattern
    QRectF swatch;   // the stroke and the marker, with their pens
    std::vector<LegendLine> lines;
};

struct LegendKey {
    QPointF star;  // the best's star, outlined in black
    double starRadius = 7;
    QPointF ring;  // the latest's ring
    double ringRadius = 6;
    QRectF starBox;
    QRectF ringBox;
    LegendLine best;
    LegendLine latest;
};

struct SpeedChartLegend {
    QFont font;                        // the legend's lines are drawn in it, the names in its bold
    std::vector<LegendEntry> entries;  // in the report's order
    LegendKey key;
};

// `font` is the chart's and `device` the one it is painted on, for their real measures; the
// legend stands from `left` to the right of `area`.
SpeedChartLegend LayOutSpeedChartLegend(const QRectF& area, const ProgressReport& report,
                                        double left, const QFont& font, const QPaintDevice* device);

// Every box the legend draws in, its lines' and its marks', for a test to see none overlaps.
std::vector<QRectF> LegendBoxes(const SpeedChartLegend& legend);

}  // namespace progress
