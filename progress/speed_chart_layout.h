// Where each part of the speed chart stands inside its area, worked out before anything is
// painted, so the painter only draws and a test can read what a parent will see: the plot, the
// speed axis on round numbers, the days under it, each drill's marks with its best and latest,
// or the words that say nothing is charted yet. It paints nothing and reads no history.
#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>
#include <vector>

#include "progress/progress_report.h"

namespace progress {

struct SpeedTick {
    double speed = 0;  // words per minute: 0, 10, 20 ... or 0, 20, 40 ... and so on
    double y = 0;
    QRectF label;  // its number, right aligned, left of the plot
};

struct DayCaption {
    QString text;  // "24 Dec"
    QRectF box;
    Qt::Alignment align;
};

struct SeriesMarks {
    std::vector<QPointF> marks;  // the line's points, in order; none for a drill not yet typed
    QPointF best;
    QPointF latest;
};

struct SpeedChartLayout {
    QRectF plot;
    double top = 0;  // words per minute at the top of the plot
    std::vector<SpeedTick> ticks;
    std::vector<DayCaption> days;
    std::vector<double> dayStarts;    // on a chart by attempt, where each later day begins
    std::vector<SeriesMarks> series;  // in the report's order
    QString nothingYet;               // said in place of the axes when there is no result
    double legendLeft = 0;            // the drills' names and figures stand right of the plot
};

// `metrics` measures the captions in the font the chart is painted with.
SpeedChartLayout LayOutSpeedChart(const QRectF& area, const ProgressReport& report,
                                  const QFontMetricsF& metrics);

}  // namespace progress
