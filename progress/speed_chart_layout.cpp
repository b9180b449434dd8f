/*
 * Turns a progress report into positions for the speed chart. LayOutSpeedChart takes the plot from
 * the area and the scale from the highest speed in the report, then places ticks, day captions and
 * each series' marks against those two. With report.attempts above zero the horizontal axis runs
 * by attempt, otherwise by day, and captions and marks must follow the same choice. When no series
 * has a result, it returns early with the words to show and empty marks.
 */
#include "progress/speed_chart_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "progress/history_clock.h"
#include "progress/report_painting.h"

namespace progress {

namespace {

constexpr double kLegendWidth = 230;
constexpr double kMargin = 36;
constexpr double kCaptionHeight = 20;
constexpr double kCaptionGap = 8;
// More steps than this and the numbers crowd the axis: the step grows instead.
constexpr int kMostSteps = 6;
constexpr const char* kNothingYet = "No results yet. Finish a drill line and its speed shows here.";

// The best is compared on its own because it can lie above the daily means, and its star must
// still stand within the plot. It is read only when the series has results; with no speeds at all
// the answer is 0.
double Highest(const ProgressReport& report) {
    double highest = 0;
    for (const SpeedSeries& series : report.series) {
        for (const SpeedPoint& point : series.points) highest = std::max(highest, point.speed);
        for (const SpeedPoint& point : series.inTurn) highest = std::max(highest, point.speed);
        if (series.results > 0) highest = std::max(highest, series.best.speed);
    }
    return highest;
}

// The speed axis: a step of 10, 20, 50, 100, 200, 500 ..., the least that reaches the highest
// speed within kMostSteps, and at least two steps.
struct SpeedScale {
    double step = 10;
    double top = 20;
};

SpeedScale ScaleOf(const ProgressReport& report) {
    const double highest = Highest(report);
    SpeedScale scale;
    // The factors 2, 2.5, 2 repeat, giving 10, 20, 50, 100. For a highest speed of 130, steps of
    // 10 and 20 would need 13 and 7 of them, so the step becomes 50 and the top 150.
    for (int i = 0; std::ceil(highest / scale.step) > kMostSteps; ++i)
        scale.step *= i % 3 == 1 ? 2.5 : 2;
    // A highest speed of 0 still gives a top of 20, so positions can be divided by it.
    scale.top = scale.step * std::max(2.0, std::ceil(highest / scale.step));
    return scale;
}

// `top` is ChartTop(report), worked out once for the chart: it reads every point, and ten
// years of days made asking it again for each point a second's work.
QPointF PointUnder(const QRectF& plot, const ProgressReport& report, const SpeedPoint& point,
                   double top) {
    // A single day has no span to divide by, so its points stay in the middle.
    double x = plot.center().x();
    if (report.attempts > 0 && point.attempt >= 0) {
        // Each attempt stands in the middle of its slot: of 4 attempts across 400 pixels, the
        // first is 50 from the left and the last 350.
        x = plot.left() + plot.width() * (point.attempt + 0.5) / report.attempts;
    } else if (report.lastDay != report.firstDay) {
        x = plot.left() +
            plot.width() * (point.day - report.firstDay) / (report.lastDay - report.firstDay);
    }
    return {x, plot.bottom() - plot.height() * point.speed / top};
}

bool AnyResult(const ProgressReport& report) {
    return std::any_of(report.series.begin(), report.series.end(),
                       [](const SpeedSeries& series) { return series.results > 0; });
}

std::vector<SpeedTick> TicksOf(const QRectF& area, const QRectF& plot, const SpeedScale& scale) {
    std::vector<SpeedTick> ticks;
    // Both ends get a tick: a top of 150 in steps of 50 gives four, from 0 to 150.
    const int steps = static_cast<int>(std::lround(scale.top / scale.step));
    for (int i = 0; i <= steps; ++i) {
        const double speed = scale.step * i;
        const double y = plot.bottom() - plot.height() * speed / scale.top;
        ticks.push_back({speed, y, QRectF(area.left(), y - 10, kMargin - 6, 20)});
    }
    return ticks;
}

QRectF CaptionRow(const QRectF& plot) {
    return QRectF(plot.left(), plot.bottom() + 4, plot.width(), kCaptionHeight);
}

// The first and the last day at the ends of the time axis.
void CaptionDaysByDay(const ProgressReport& report, SpeedChartLayout& layout) {
    const QRectF row = CaptionRow(layout.plot);
    layout.days.push_back({QString::fromStdString(DayLabel(report.firstDay)), row, Qt::AlignLeft});
    if (report.lastDay != report.firstDay)
        layout.days.push_back(
            {QString::fromStdString(DayLabel(report.lastDay)), row, Qt::AlignRight});
}

// Each day under the results typed on it, from where its first result's slot begins, moved
// along just enough that no two captions overlap and none leaves the plot's width.
void CaptionDaysInTurn(const ProgressReport& report, const QFontMetricsF& metrics,
                       SpeedChartLayout& layout) {
    struct Start {
        int day;
        int attempt;
    };
    std::vector<Start> starts;
    for (const SpeedSeries& series : report.series) {
        for (const SpeedPoint& point : series.inTurn) {
            auto found = std::find_if(starts.begin(), starts.end(),
                                      [&](const Start& s) { return s.day == point.day; });
            if (found == starts.end()) {
                starts.push_back({point.day, point.attempt});
            } else {
                // Series are read one after another, so a later one may hold an earlier attempt of
                // the same day.
                found->attempt = std::min(found->attempt, point.attempt);
            }
        }
    }
    std::sort(starts.begin(), starts.end(),
              [](const Start& a, const Start& b) { return a.attempt < b.attempt; });
    const QRectF row = CaptionRow(layout.plot);
    // One gap left of the row, so that the first caption may start right at its edge.
    double end = row.left() - kCaptionGap;
    for (const Start& start : starts) {
        const double x = row.left() + row.width() * start.attempt / report.attempts;
        // The line stays at the day's true start even if its caption is moved.
        if (start.attempt > 0) layout.dayStarts.push_back(x);
        const QString text = QString::fromStdString(DayLabel(start.day));
        const double width = metrics.horizontalAdvance(text) + 2;
        // With captions 50 wide that would start at 100 and 130, the second moves to 158.
        const double left = std::max(x, end + kCaptionGap);
        layout.days.push_back({text, QRectF(left, row.top(), width, row.height()), Qt::AlignLeft});
        end = left + width;
    }
    // The second pass runs from the right, as a caption pulled back inside the edge may in turn
    // push the one before it.
    double right = row.right();
    for (auto caption = layout.days.rbegin(); caption != layout.days.rend(); ++caption) {
        if (caption->box.right() > right) caption->box.moveRight(right);
        right = caption->box.left() - kCaptionGap;
    }
}

SeriesMarks MarksOf(const QRectF& plot, const ProgressReport& report, const SpeedSeries& series,
                    double top) {
    SeriesMarks marks;
    const std::vector<SpeedPoint>& points = report.attempts > 0 ? series.inTurn : series.points;
    marks.marks.reserve(points.size());
    for (const SpeedPoint& point : points)
        marks.marks.push_back(PointUnder(plot, report, point, top));
    if (!points.empty()) {
        marks.best = PointUnder(plot, report, series.best, top);
        marks.latest = PointUnder(plot, report, series.latest, top);
    }
    return marks;
}

}  // namespace

QRectF PlotArea(const QRectF& area) {
    // An area 800 wide, starting at 0, leaves a plot from 36 to 558; the legend then begins at
    // 582.
    return QRectF(area.left() + kMargin, area.top() + 22,
                  area.width() - kMargin - kLegendWidth - 12, area.height() - 22 - 26);
}

double ChartTop(const ProgressReport& report) {
    return ScaleOf(report).top;
}

QPointF ChartPoint(const QRectF& area, const ProgressReport& report, const SpeedPoint& point) {
    return PointUnder(PlotArea(area), report, point, ChartTop(report));
}

SpeedChartLayout LayOutSpeedChart(const QRectF& area, const ProgressReport& report,
                                  const QFontMetricsF& metrics) {
    SpeedChartLayout layout;
    layout.plot = PlotArea(area);
    layout.legendLeft = area.right() - kLegendWidth + 12;
    const SpeedScale scale = ScaleOf(report);
    layout.top = scale.top;
    if (!AnyResult(report)) {
        layout.nothingYet = kNothingYet;
        // One empty entry per series, since PaintSpeedChart indexes these by the report's series
        // even when nothing is charted.
        layout.series.resize(report.series.size());
        return layout;
    }
    layout.ticks = TicksOf(area, layout.plot, scale);
    if (report.attempts > 0) {
        CaptionDaysInTurn(report, metrics, layout);
    } else {
        CaptionDaysByDay(report, layout);
    }
    for (const SpeedSeries& series : report.series)
        layout.series.push_back(MarksOf(layout.plot, report, series, layout.top));
    return layout;
}

}  // namespace progress
