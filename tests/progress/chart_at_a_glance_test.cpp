// The speed chart as a parent first reads it: the results of a first day spread out in the
// order typed instead of stacked on one vertical line, each drill's best a star of the drill's
// own colour, the speed axis on round numbers, and with nothing typed yet words that say so
// where an axis labelled with some day would stand. Read from the chart's layout, from its
// pixels, and from the real progress window of a program with no history.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "keyboard/key_layout.h"
#include "progress/history_clock.h"
#include "progress/progress.h"
#include "progress/progress_report.h"
#include "progress/progress_window.h"
#include "progress/report_painting.h"
#include "progress/speed_chart_layout.h"
#include "tests/support/controls.h"
#include "tests/support/running_program.h"

namespace {

using progress::ProgressReport;
using progress::SpeedChartLayout;

constexpr int kCharacterDrill = 2;
constexpr int kWordDrill = 3;
constexpr int kTimedDrill = 4;
// Noon UTC: half an hour either side stays on one local day in every time zone of the tests.
constexpr std::int64_t kNoon = 1'798'027'200'000;
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDay = 86'400'000;
const QRectF kArea(0, 0, 720, 250);  // the chart's size at scale 1 in the window

// One finished result: when it was typed, in milliseconds since the epoch, by which drill, and how
// fast. The lists made of these run from oldest to newest, which lets a test use a result's
// position as its attempt number.
struct Typed {
    std::int64_t atMs;
    int mode;
    int speed;
};

// Fills in the single results and leaves the per-day records empty, so the report has to find the
// days from the results' times. A test that needs day records builds its HistoryContents itself.
ProgressReport ReportOf(const std::vector<Typed>& typed) {
    HistoryContents contents;
    for (const Typed& t : typed)
        contents.results.push_back({t.atMs, static_cast<int16_t>(t.mode), t.speed, false, 0, 0});
    static const KeyTables noKeys{};  // no key was judged: the chart alone is looked at
    return progress::BuildReport(contents, noKeys);
}

// Uses the same area as Painted, so a point in this layout times the painting's scale is the pixel
// where it is drawn.
SpeedChartLayout LayOut(const ProgressReport& report) {
    return progress::LayOutSpeedChart(kArea, report, QFontMetricsF(QFont()));
}

// Each result's mark on the chart, by its place in the order typed.
std::map<int, QPointF> MarksByAttempt(const ProgressReport& report,
                                      const SpeedChartLayout& layout) {
    // Attempts are numbered from 0 across all drills together, not within one drill. Keyed by that
    // number, the map runs through the marks in the order typed, whichever series they belong to.
    std::map<int, QPointF> marks;
    for (std::size_t s = 0; s < report.series.size(); ++s) {
        const std::vector<progress::SpeedPoint>& inTurn = report.series[s].inTurn;
        EXPECT_EQ(layout.series[s].marks.size(), inTurn.size()) << report.series[s].name;
        // Bounded by both lists because the size check above does not stop the function: a fatal
        // assertion needs a void function, and this one returns the map.
        for (std::size_t i = 0; i < inTurn.size() && i < layout.series[s].marks.size(); ++i)
            marks[inTurn[i].attempt] = layout.series[s].marks[i];
    }
    return marks;
}

double SpeedAt(const SpeedChartLayout& layout, double y) {
    // Inverts the axis, where the plot's bottom is speed 0 and its top edge is layout.top. With a
    // top of 20, a mark a quarter of the way up reads 5. Pixel y grows downwards, hence bottom
    // minus y.
    return (layout.plot.bottom() - y) / layout.plot.height() * layout.top;
}

// A first morning: the three drills taken in turn, a few minutes apart.
const std::vector<Typed> kFirstMorning = {
    {kNoon - 20 * kMinute, kCharacterDrill, 8},  {kNoon - 16 * kMinute, kWordDrill, 6},
    {kNoon - 12 * kMinute, kCharacterDrill, 11}, {kNoon - 8 * kMinute, kTimedDrill, 14},
    {kNoon - 4 * kMinute, kCharacterDrill, 9},   {kNoon, kWordDrill, 12},
};

TEST(AChartOfOneDay, SpreadsItsResultsAcrossThePlotInTheOrderTyped) {
    const ProgressReport report = ReportOf(kFirstMorning);
    ASSERT_EQ(report.attempts, 6);
    const SpeedChartLayout layout = LayOut(report);
    const std::map<int, QPointF> marks = MarksByAttempt(report, layout);
    ASSERT_EQ(marks.size(), 6u);
    for (const auto& [attempt, at] : marks) {
        SCOPED_TRACE("result " + std::to_string(attempt));
        EXPECT_GT(at.x(), layout.plot.left());
        EXPECT_LT(at.x(), layout.plot.right());
        if (attempt > 0) {
            // Neighbours must be more than a tenth of the plot apart. The results are four minutes
            // apart within one day, so on an axis of whole days they would fall almost on one
            // spot.
            EXPECT_GT(at.x(), marks.at(attempt - 1).x() + layout.plot.width() / 10)
                << "marks crowd or run backwards";
        }
        // The attempt number indexes the input directly because kFirstMorning is listed in time
        // order.
        EXPECT_NEAR(SpeedAt(layout, at.y()), kFirstMorning[attempt].speed, 1e-6);
    }
    EXPECT_GT(marks.rbegin()->second.x() - marks.begin()->second.x(), layout.plot.width() * 0.7);
    // The Character Drill's best is its second result, the one typed third.
    EXPECT_EQ(layout.series[0].best, marks.at(2));
    // Latest goes by time and not by speed: the Character Drill typed 8, 11 and 9 as attempts 0, 2
    // and 4, so its latest mark is the 9 although the 11 is its best.
    EXPECT_EQ(layout.series[0].latest, marks.at(4));

    ASSERT_EQ(layout.days.size(), 1u);
    EXPECT_EQ(layout.days[0].text.toStdString(),
              progress::DayLabel(progress::LocalDayNumber(kNoon)));
    EXPECT_GE(layout.days[0].box.left(), layout.plot.left());
    EXPECT_GE(layout.days[0].box.top(), layout.plot.bottom());
    // Day starts mark the change from one day to the next, so a single day has none.
    EXPECT_TRUE(layout.dayStarts.empty());
    EXPECT_TRUE(layout.nothingYet.isEmpty());
}

TEST(AChartWithOneResult, PutsItInTheMiddleOverItsDay) {
    const ProgressReport report = ReportOf({{kNoon, kWordDrill, 7}});
    const SpeedChartLayout layout = LayOut(report);
    ASSERT_EQ(layout.series.size(), report.series.size());
    for (std::size_t s = 0; s < report.series.size(); ++s) {
        SCOPED_TRACE(report.series[s].name);
        // The report keeps a series for drills that have no result, and the layout has to match it
        // index by index with an empty list of marks.
        if (report.series[s].mode != kWordDrill) {
            EXPECT_TRUE(layout.series[s].marks.empty());
            continue;
        }
        ASSERT_EQ(layout.series[s].marks.size(), 1u);
        const QPointF at = layout.series[s].marks[0];
        EXPECT_DOUBLE_EQ(at.x(), layout.plot.center().x());
        EXPECT_NEAR(SpeedAt(layout, at.y()), 7, 1e-6);
        EXPECT_EQ(layout.series[s].best, at);
        EXPECT_EQ(layout.series[s].latest, at);
    }
    std::vector<double> speeds;
    for (const progress::SpeedTick& tick : layout.ticks) speeds.push_back(tick.speed);
    // A fastest speed of 7 would fit under 10, yet the axis still reaches 20: it has at least two
    // steps.
    EXPECT_EQ(speeds, (std::vector<double>{0, 10, 20}));
    ASSERT_EQ(layout.days.size(), 1u);
    EXPECT_EQ(layout.days[0].text.toStdString(),
              progress::DayLabel(progress::LocalDayNumber(kNoon)));
}

TEST(TheSpeedAxis, StandsOnRoundNumbers) {
    struct Case {
        const char* name;
        int fastest;
        std::vector<double> ticks;
    } cases[] = {
        {"a first slow line", 4, {0, 10, 20}},
        {"exactly on a step", 20, {0, 10, 20}},
        {"between steps", 35, {0, 10, 20, 30, 40}},
        {"six steps of ten", 60, {0, 10, 20, 30, 40, 50, 60}},
        {"past six steps of ten", 61, {0, 20, 40, 60, 80}},
        {"fast", 130, {0, 50, 100, 150}},
        {"a damaged record's speed", 1'000'000'000, {0, 2e8, 4e8, 6e8, 8e8, 1e9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slower result belongs to another drill, so the axis has to follow the fastest of all
        // drills together.
        const ProgressReport report =
            ReportOf({{kNoon - kMinute, kCharacterDrill, 3}, {kNoon, kTimedDrill, c.fastest}});
        const SpeedChartLayout layout = LayOut(report);
        std::vector<double> speeds;
        for (const progress::SpeedTick& tick : layout.ticks) {
            speeds.push_back(tick.speed);
            // The tolerance grows with the axis, since rounding in the y position is magnified by
            // the top: 2e-8 for a top of 20, but 1 for a top of a thousand million.
            EXPECT_NEAR(SpeedAt(layout, tick.y), tick.speed, layout.top * 1e-9);
        }
        EXPECT_EQ(speeds, c.ticks);
        EXPECT_EQ(layout.top, c.ticks.back());
        // ChartTop works from the report alone and must agree with the top the layout used.
        EXPECT_EQ(progress::ChartTop(report), c.ticks.back());
    }
}

TEST(ChartedInTurn, WhileTheResultsFallOnFewDays) {
    // One result a day on the days before, and a busy last day.
    auto daysOfTyping = [](int days) {
        std::vector<Typed> typed;
        // Gives one Character Drill result for each day before the last, at noon. With days = 1
        // the loop adds nothing.
        for (int day = 0; day < days - 1; ++day)
            typed.push_back({kNoon + day * kDay, kCharacterDrill, 5 + day});
        // Thirty Word Drill results half a minute apart, the last 14.5 minutes after noon, so they
        // stay within that one day. For three days this makes 2 + 30 = 32 results.
        for (int i = 0; i < 30; ++i)
            typed.push_back({kNoon + (days - 1) * kDay + i * kMinute / 2, kWordDrill, 10 + i % 7});
        return typed;
    };
    struct Case {
        int days;
        bool inTurn;
    };
    // The cases sit on both sides of the limit: three days are still charted in the order typed,
    // four are charted by day.
    for (const Case& c :
         {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}, Case{7, false}}) {
        const int days = c.days;
        SCOPED_TRACE(std::to_string(days) + " days");
        const ProgressReport report = ReportOf(daysOfTyping(days));
        const SpeedChartLayout layout = LayOut(report);
        // Charted by day, a report has no attempt numbers and no results in turn. Each mark then
        // stands for one of the series' points, and two captions label the ends of the axis
        // however many days lie between.
        if (!c.inTurn) {
            EXPECT_EQ(report.attempts, 0) << "charted by day from here";
            EXPECT_TRUE(report.series[0].inTurn.empty());
            EXPECT_EQ(layout.series[0].marks.size(), report.series[0].points.size());
            ASSERT_EQ(layout.days.size(), 2u) << "the first and the last day";
            EXPECT_TRUE(layout.dayStarts.empty());
            continue;
        }
        EXPECT_EQ(report.attempts, days - 1 + 30);
        ASSERT_EQ(layout.days.size(), static_cast<std::size_t>(days));
        // One fewer than the days, because the first day begins at the plot's edge and needs no
        // dividing line.
        ASSERT_EQ(layout.dayStarts.size(), static_cast<std::size_t>(days - 1));
        for (std::size_t i = 0; i < layout.days.size(); ++i) {
            const QRectF box = layout.days[i].box;
            EXPECT_EQ(layout.days[i].text.toStdString(),
                      progress::DayLabel(progress::LocalDayNumber(kNoon + i * kDay)));
            EXPECT_GE(box.left(), layout.plot.left());
            EXPECT_LE(box.right(), layout.plot.right() + 1e-9);
            if (i > 0) {
                // The earlier days have one result each beside thirty on the last, so their share
                // of the width is small and their captions are the likeliest to collide.
                EXPECT_GT(box.left(), layout.days[i - 1].box.right()) << "captions overlap";
                // Entry i - 1 is the start of day i, as the first day has no entry.
                EXPECT_GT(layout.dayStarts[i - 1], layout.plot.left());
            }
        }
    }
}

TEST(ChartedInTurn, NotWhenTheRecentResultsMissTheFirstDay) {
    HistoryContents contents;
    contents.results = {{kNoon, kCharacterDrill, 9, false, 0, 0}};
    // The day records cover two days, while the results list has one result from the second day
    // alone. Charting in turn would silently drop the first day, so the report must fall back to
    // charting by day even though two days are few enough.
    contents.days = {
        {progress::LocalDayNumber(kNoon - kDay), kCharacterDrill, 3, 30, 12, kNoon - kDay, 10,
         kNoon - kDay, 0, 0},
        {progress::LocalDayNumber(kNoon), kCharacterDrill, 1, 9, 9, kNoon, 9, kNoon, 0, 0}};
    const ProgressReport report = progress::BuildReport(contents, KeyTables{});
    EXPECT_EQ(report.attempts, 0);
    EXPECT_EQ(LayOut(report).series[0].marks.size(), 2u) << "the two days' means";
}

// Rows of the plot's left part that are mostly ink: the speed axis's lines.
int RuledRows(const QImage& image, const QRectF& plot) {
    int rows = 0;
    // Goes two rows past the bottom because the line of speed 0 lies on the plot's lower edge. The
    // columns are trimmed by two at either side, which keeps the plot's own edges out of the
    // count.
    for (int y = static_cast<int>(plot.top()); y < static_cast<int>(plot.bottom()) + 2; ++y) {
        int inked = 0;
        int columns = 0;
        for (int x = static_cast<int>(plot.left()) + 2; x < static_cast<int>(plot.right()) - 2;
             ++x, ++columns)
            inked += image.pixelColor(x, y).lightness() < 235 ? 1 : 0;
        // A row counts when more than half its columns are inked. An axis line spans the plot and
        // passes; a row through words has too many gaps. The lightness limit of 235 is high enough
        // to catch pale lines.
        rows += inked * 2 > columns ? 1 : 0;
    }
    return rows;
}

// Uses a much darker limit than RuledRows, 128 against 235, so pale lines add nothing and what it
// counts is strong ink such as lettering.
int DarkPixels(const QImage& image, const QRectF& plot) {
    int dark = 0;
    for (int y = static_cast<int>(plot.top()); y < static_cast<int>(plot.bottom()); ++y) {
        for (int x = static_cast<int>(plot.left()); x < static_cast<int>(plot.right()); ++x)
            dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    }
    return dark;
}

QImage Painted(const ProgressReport& report, double scale = 1) {
    QImage image((kArea.size() * scale).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and both counters take anything dark as ink, so the
    // background has to be painted first.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaling the painter leaves the chart laid out at kArea's size and enlarges just the drawing,
    // so positions from LayOut stay valid once multiplied by the same scale.
    painter.scale(scale, scale);
    progress::PaintSpeedChart(painter, kArea, report);
    return image;
}

TEST(AChartWithNoResults, SaysSoInsteadOfAnAxisLabelledWithADay) {
    const ProgressReport empty = ReportOf({});
    const SpeedChartLayout layout = LayOut(empty);
    EXPECT_FALSE(layout.nothingYet.isEmpty());
    EXPECT_TRUE(layout.ticks.empty());
    EXPECT_TRUE(layout.days.empty()) << "no day to label";
    const QRectF plot = progress::PlotArea(kArea);
    const QImage nothing = Painted(empty);
    EXPECT_EQ(RuledRows(nothing, plot), 0);
    EXPECT_GT(DarkPixels(nothing, plot), 50) << "the words are drawn in the plot";
    // A control for the check above: finding no ruled rows means something only if the same
    // counter finds them on a chart that has an axis.
    const QImage one = Painted(ReportOf({{kNoon, kWordDrill, 7}}));
    EXPECT_GE(RuledRows(one, plot), 3) << "the lines of 0, 10 and 20 are found when drawn";
}

TEST(AChartWithNoResults, SaysSoInTheProgressWindowOfANewChild) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    OpenProgressWindow(run.w());
    progress::ProgressWindow* window = ProgressWindowOf(run.w());
    ASSERT_NE(window, nullptr);
    window->Refresh();
    QWidget* chart = Find(window->window(), "speedChart");
    const QImage painted = chart->grab().toImage();
    // The smaller ratio is the scale at which the whole chart fits the widget. A grab of 1440 by
    // 600 pixels, for example, gives 2 from the width and 2.4 from the height, so 2 is used.
    const double scale =
        std::min(painted.width() / kArea.width(), painted.height() / kArea.height());
    // PlotArea works in unscaled chart units, so the grabbed size is divided by the scale first:
    // 1440 by 600 at 2 becomes 720 by 300. The next line multiplies the plot back into pixels for
    // the counters.
    const QRectF plot = progress::PlotArea(QRectF(QPointF(), QSizeF(painted.size()) / scale));
    const QRectF shown(plot.topLeft() * scale, plot.size() * scale);
    EXPECT_EQ(RuledRows(painted, shown), 0);
    EXPECT_GT(DarkPixels(painted, shown), 50);
}

// Three drills, one result each: no line crosses another drill's star.
TEST(EachDrillsBest, IsAStarInTheDrillsOwnColour) {
    // With a single result, a drill's best is also its latest, so the star has to show through
    // where the latest result's ring is drawn as well.
    const ProgressReport report = ReportOf({{kNoon - 2 * kMinute, kCharacterDrill, 10},
                                            {kNoon - kMinute, kWordDrill, 25},
                                            {kNoon, kTimedDrill, 40}});
    constexpr double kScale = 3;  // as on a large screen, so the star's points are pixels wide
    const QImage image = Painted(report, kScale);
    const SpeedChartLayout layout = LayOut(report);
    for (std::size_t s = 0; s < report.series.size(); ++s) {
        SCOPED_TRACE(report.series[s].name);
        const QColor own = progress::SeriesColour(report.series[s].mode);
        // The layout is in unscaled units, so the star's centre is multiplied by the painting's
        // scale to find its pixel. The second sample lies 6 units above it, 18 pixels at this
        // scale.
        const QPointF best = layout.series[s].best * kScale;
        // The middle, where the marker is too, and high in the star's top point, clear of the
        // marker and of the ring of the latest result.
        for (const QPointF& at : {best, best + QPointF(0, -6 * kScale)}) {
            const QColor shown = image.pixelColor(at.toPoint());
            // The differences of the three channels are added up, and a total of 30 leaves room
            // for smoothed edges while still telling another drill's colour or the white
            // background apart.
            EXPECT_LE(std::abs(shown.red() - own.red()) + std::abs(shown.green() - own.green()) +
                          std::abs(shown.blue() - own.blue()),
                      30)
                << "at " << at.x() << "," << at.y() << " " << shown.name().toStdString();
        }
    }
}

}  // namespace
