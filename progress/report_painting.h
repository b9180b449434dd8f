// Drawing the report with QPainter, on the window's widgets and on the PDF's pages alike: the
// speed chart with its legend (best, latest and accuracy of each drill), and the keyboard with
// each key's face coloured by how often it was mistyped. The geometry helpers are public so a
// test can look at the pixels where a point or a key was drawn.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <map>

#include "progress/keyboard_picture.h"
#include "progress/progress_report.h"

class QPainter;

namespace progress {

QColor SeriesColour(int mode);
// The face of a key of trouble score `rate` (drills/key_evidence.h); a key never asked for
// keeps the keyboard's own light face.
QColor TroubleColour(double rate);
QColor UntriedColour();

// Where the chart puts its plot inside `area`, and a point of a series there: by its attempt on
// a chart by attempt, else by its day (speed_chart_layout.h lays out the rest).
QRectF PlotArea(const QRectF& area);
QPointF ChartPoint(const QRectF& area, const ProgressReport& report, const SpeedPoint& point);
double ChartTop(const ProgressReport& report);  // words per minute at the top of the plot

void PaintSpeedChart(QPainter& painter, const QRectF& area, const ProgressReport& report);

// The trouble score of each key button asked for (kSpaceBar for the space bar): the measure
// the keys to practise are ranked by, so the keys named are the darkest.
std::map<int, double> TroubleByKey(const ProgressReport& report);
// Where a key's face is drawn inside `area`.
QRectF FaceRect(const QRectF& area, const KeyboardPicture& picture, const KeyFace& face);

// Each key asked for shows its number of wrong presses from `wrong` (WrongByKey).
void PaintKeyHeatMap(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                     const std::map<int, double>& trouble, const std::map<int, int>& wrong);

}  // namespace progress
