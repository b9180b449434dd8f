// The heat map's scale and the chart's series looks, made to be read by every child's parent:
// five steps from pale peach to dark wine whose lightness falls by more than a tenth of the
// whole range at each step, so they stay in order in greyscale and for protanopia,
// deuteranopia and tritanopia alike; a text colour that reads on each step; and for each drill
// of the chart a marker shape and a line pattern of its own, so the lines never depend on
// colour alone.
#pragma once

#include <QColor>
#include <Qt>
#include <map>
#include <string>

#include "progress/progress_report.h"

class QPainter;
class QPointF;

namespace progress {

inline constexpr int kTroubleSteps = 5;

// The step of a trouble score: 0 for hardly ever wrong .. kTroubleSteps - 1 for often wrong.
int TroubleStep(double score);
QColor TroubleStepColour(int step);
QColor CountTextColour(int step);  // black on the light steps, white on the dark ones

// Wrong presses of each key button asked for (kSpaceBar for the space bar).
std::map<int, int> WrongByKey(const ProgressReport& report);
// For a screen reader: "Wrong presses: f 3, j 1." or that no key went wrong.
std::string WrongPressWords(const ProgressReport& report);

enum class MarkerShape { kCircle, kSquare, kTriangle, kDiamond };
struct SeriesLook {
    MarkerShape marker;
    Qt::PenStyle line;
};
// The look of the chart's series at `index` in the report, different for each of them.
SeriesLook SeriesLookAt(int index);
void PaintMarker(QPainter& painter, const QPointF& centre, double radius, MarkerShape shape);

}  // namespace progress
