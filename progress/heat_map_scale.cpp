/*
 * Maps trouble scores to a small set of colours, sums and words the wrong presses of a report, and
 * gives chart series their looks and markers. A score becomes a step through TroubleStep, and that
 * one step then selects both the face colour and the text colour, so the two agree. Nothing here
 * keeps state between calls.
 */
#include "progress/heat_map_scale.h"

#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "progress/report_painting.h"

namespace progress {

namespace {

constexpr double kWorstScore = 0.5;  // one wrong press in two is as dark as it gets

// CIE L* of about 93, 75, 55, 36 and 19 from pale to dark; checked through the published
// colour-vision simulations in the tests.
constexpr std::array<QRgb, kTroubleSteps> kSteps = {0xfde9d0, 0xf4a582, 0xd6604d, 0xa3213b,
                                                    0x5e0a2b};
// An index into kSteps: when the colours change, this has to change with them or the text loses
// its contrast.
constexpr int kFirstDarkStep = 3;

constexpr std::array<SeriesLook, 4> kLooks = {{
    {MarkerShape::kCircle, Qt::SolidLine},
    {MarkerShape::kSquare, Qt::DashLine},
    {MarkerShape::kTriangle, Qt::DotLine},
    {MarkerShape::kDiamond, Qt::DashDotLine},
}};

}  // namespace

// Each step spans 0.1 of score: 0.25 gives 0.25 / 0.5 * 5 = 2.5, so step 2. A score of 0.5 gives 5
// and is clamped to 4, as is anything higher.
int TroubleStep(double score) {
    const int step = static_cast<int>(std::floor(score / kWorstScore * kTroubleSteps));
    return std::clamp(step, 0, kTroubleSteps - 1);
}

QColor TroubleStepColour(int step) {
    // The table's values have no alpha byte; QColor ignores alpha when built from a QRgb, so the
    // colours come out opaque.
    return QColor(kSteps[static_cast<std::size_t>(std::clamp(step, 0, kTroubleSteps - 1))]);
}

QColor CountTextColour(int step) {
    return step >= kFirstDarkStep ? Qt::white : Qt::black;
}

std::map<int, int> WrongByKey(const ProgressReport& report) {
    std::map<int, int> wrong;
    for (const KeyTrouble& key : report.keys) {
        // Entries that share a button add up, 3 and 1 giving 4; a negative button is left out.
        if (key.button >= 0) wrong[key.button] += key.wrong;
    }
    return wrong;
}

std::string WrongPressWords(const ProgressReport& report) {
    std::string words;
    for (const KeyTrouble& key : report.keys) {
        if (key.wrong == 0) continue;
        words += (words.empty() ? "" : ", ") + KeyWords(key.code) + " " + std::to_string(key.wrong);
    }
    // Separates a report with no keys from one whose keys were all pressed correctly, since
    // `words` is empty in both cases.
    if (report.keys.empty()) return "No key asked for yet.";
    return words.empty() ? "No wrong presses." : "Wrong presses: " + words + ".";
}

SeriesLook SeriesLookAt(int index) {
    // Looks repeat after four series: index 5 gives 5 % 4 = 1, the dashed square.
    return kLooks[static_cast<std::size_t>(std::abs(index)) % kLooks.size()];
}

// Draws with whatever pen and brush the painter already has. Triangle and diamond reach past the
// radius: with radius 5 the triangle's tip is 6 above the centre and its base 4 below, y growing
// downwards.
void PaintMarker(QPainter& painter, const QPointF& centre, double radius, MarkerShape shape) {
    const double x = centre.x();
    const double y = centre.y();
    switch (shape) {
        case MarkerShape::kCircle:
            painter.drawEllipse(centre, radius, radius);
            break;
        case MarkerShape::kSquare:
            painter.drawRect(QRectF(x - radius, y - radius, 2 * radius, 2 * radius));
            break;
        case MarkerShape::kTriangle:
            painter.drawPolygon(QPolygonF({QPointF(x, y - radius * 1.2),
                                           QPointF(x + radius * 1.1, y + radius * 0.8),
                                           QPointF(x - radius * 1.1, y + radius * 0.8)}));
            break;
        case MarkerShape::kDiamond:
            painter.drawPolygon(
                QPolygonF({QPointF(x, y - radius * 1.3), QPointF(x + radius * 1.3, y),
                           QPointF(x, y + radius * 1.3), QPointF(x - radius * 1.3, y)}));
            break;
    }
}

}  // namespace progress
