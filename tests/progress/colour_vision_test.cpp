// The heat map and the speed chart as a parent with a colour-vision deficiency sees them: the
// pictures are painted as the window and the PDF paint them, every pixel read back is put
// through the published simulation (tests/support/colour_vision.h), and the heat map's steps
// must stay in order and apart, the drills' lines apart.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "progress/heat_map_scale.h"
#include "progress/keyboard_picture.h"
#include "progress/report_painting.h"
#include "tests/support/colour_vision.h"
#include "tests/support/running_program.h"

namespace {

// Adjacent steps differ by at least this much in CIE L*a*b* (about five times what can be
// told apart side by side), whatever the vision.
constexpr double kLeastStepDifference = 10;

QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

struct HeatMapSteps : testing::Test {
    RunningProgram run;
    progress::KeyboardPicture picture = progress::TakeKeyboardPicture(run.w());
    // A, S, D, F and G, one key at the middle of each step.
    std::vector<int> buttons = {76, 77, 78, 79, 80};

    QImage Paint(std::map<int, double>& trouble) {
        std::map<int, int> wrong;
        for (int step = 0; step < progress::kTroubleSteps; ++step) {
            trouble[buttons[step]] = 0.5 * (step + 0.5) / progress::kTroubleSteps;
            wrong[buttons[step]] = 10 * step;
        }
        QImage image = Canvas(720, 230);
        QPainter painter(&image);
        progress::PaintKeyHeatMap(painter, image.rect(), picture, trouble, wrong);
        return image;
    }

    // A pixel of the key's face clear of its caption and its count.
    QColor FaceAt(const QImage& image, int button) {
        for (const progress::KeyFace& face : picture.faces) {
            if (face.button != button) continue;
            const QRectF rect = progress::FaceRect(image.rect(), picture, face);
            return image.pixelColor(
                (rect.topLeft() + QPointF(rect.width() * 0.2, rect.height() * 0.2)).toPoint());
        }
        ADD_FAILURE() << "no face for button " << button;
        return {};
    }
};

TEST_F(HeatMapSteps, StayInOrderAndApartInEveryVision) {
    std::map<int, double> trouble;
    const QImage image = Paint(trouble);
    for (int step = 0; step < progress::kTroubleSteps; ++step)
        ASSERT_EQ(progress::TroubleStep(trouble[buttons[step]]), step);
    for (Vision vision : kEveryVision) {
        SCOPED_TRACE(VisionName(vision));
        for (int step = 1; step < progress::kTroubleSteps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const QColor lighter = SimulateVision(FaceAt(image, buttons[step - 1]), vision);
            const QColor darker = SimulateVision(FaceAt(image, buttons[step]), vision);
            EXPECT_GT(ToLab(lighter).l, ToLab(darker).l + 5) << "a darker step must look darker";
            EXPECT_GE(DeltaE(lighter, darker), kLeastStepDifference);
        }
    }
}

TEST_F(HeatMapSteps, EachCountedKeyShowsItsNumberReadably) {
    std::map<int, double> trouble;
    const QImage withCounts = Paint(trouble);
    QImage withoutCounts = Canvas(720, 230);
    {
        QPainter painter(&withoutCounts);
        progress::PaintKeyHeatMap(painter, withoutCounts.rect(), picture, trouble, {});
    }
    for (int step = 0; step < progress::kTroubleSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const QColor face = progress::TroubleStepColour(step);
        EXPECT_GE(ContrastRatio(face, progress::CountTextColour(step)), 4.5);
        for (const progress::KeyFace& key : picture.faces) {
            if (key.button != buttons[step]) continue;
            const QRect corner = progress::FaceRect(withCounts.rect(), picture, key)
                                     .adjusted(key.place.width * 0.01, 0, 0, 0)
                                     .toRect();
            const QRect counted(corner.center().x(), corner.center().y(), corner.width() / 2 - 2,
                                corner.height() / 2 - 2);
            EXPECT_NE(withCounts.copy(counted), withoutCounts.copy(counted))
                << "no number is drawn in the key's corner";
        }
    }
}

TEST_F(HeatMapSteps, ScoresAboveTheWorstStayOnTheDarkestStep) {
    EXPECT_EQ(progress::TroubleStep(0), 0);
    EXPECT_EQ(progress::TroubleStep(-1), 0);
    EXPECT_EQ(progress::TroubleStep(0.5), progress::kTroubleSteps - 1);
    EXPECT_EQ(progress::TroubleStep(7), progress::kTroubleSteps - 1);
    EXPECT_EQ(progress::TroubleColour(0.3),
              progress::TroubleStepColour(progress::TroubleStep(0.3)));
}

// Three drills charted flat at 10, 20 and 30 words per minute over five days.
progress::ProgressReport ThreeFlatSeries() {
    progress::ProgressReport report;
    report.firstDay = 20000;
    report.lastDay = 20004;
    const int modes[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        progress::SpeedSeries series;
        series.mode = modes[i];
        series.name = "drill " + std::to_string(i);
        for (int day = report.firstDay; day <= report.lastDay; ++day)
            series.points.push_back({day, 10.0 * (i + 1)});
        series.best = series.points.front();
        series.latest = series.points.back();
        series.results = 5;
        report.series.push_back(series);
    }
    return report;
}

bool Inked(const QColor& pixel) {
    return pixel.lightness() < 200 || pixel.saturation() > 60;
}

struct ChartSeries : testing::Test {
    progress::ProgressReport report = ThreeFlatSeries();
    QImage image = Canvas(900, 300);
    ChartSeries() {
        QPainter painter(&image);
        progress::PaintSpeedChart(painter, image.rect(), report);
    }
    QPointF Point(int series, int day) {
        return progress::ChartPoint(image.rect(), report, report.series[series].points[day]);
    }

    // How much of the line between the second and fourth point is inked: a pattern of its own.
    double LineInk(int series) {
        const QPointF from = Point(series, 1);
        const QPointF to = Point(series, 3);
        int inked = 0;
        int columns = 0;
        for (int x = static_cast<int>(from.x()) + 10; x < static_cast<int>(to.x()) - 10; ++x) {
            const QPointF mid = Point(series, 2);
            if (std::abs(x - mid.x()) < 10) continue;
            ++columns;
            if (Inked(image.pixelColor(x, static_cast<int>(from.y())))) ++inked;
        }
        return columns ? static_cast<double>(inked) / columns : 0;
    }

    // The marker at the third point as the inked width of each pixel row above and below the
    // line: a shape's outline, whatever its colour.
    std::vector<int> MarkerRows(int series) {
        const QPoint centre = Point(series, 2).toPoint();
        std::vector<int> widths;
        for (int dy = -7; dy <= 7; ++dy) {
            if (std::abs(dy) <= 2) continue;  // the line itself
            int width = 0;
            for (int dx = -8; dx <= 8; ++dx)
                width += Inked(image.pixelColor(centre.x() + dx, centre.y() + dy)) ? 1 : 0;
            widths.push_back(width);
        }
        return widths;
    }

    int ShapeDifference(int one, int other) {
        const std::vector<int> a = MarkerRows(one);
        const std::vector<int> b = MarkerRows(other);
        int difference = 0;
        for (std::size_t i = 0; i < a.size(); ++i) difference += std::abs(a[i] - b[i]);
        return difference;
    }

    QColor LineColour(int series) {
        const QPointF from = Point(series, 1);
        return image.pixelColor(static_cast<int>(from.x()) + 12, static_cast<int>(from.y()));
    }
};

TEST_F(ChartSeries, EachDrillHasALinePatternAndAMarkerOfItsOwn) {
    for (int one = 0; one < 3; ++one) {
        for (int other = one + 1; other < 3; ++other) {
            SCOPED_TRACE("series " + std::to_string(one) + " and " + std::to_string(other));
            EXPECT_GT(std::abs(LineInk(one) - LineInk(other)), 0.1)
                << LineInk(one) << " and " << LineInk(other) << " of the line inked";
            EXPECT_GE(ShapeDifference(one, other), 8) << "the markers have one outline";
        }
    }
}

TEST_F(ChartSeries, TheLinesColoursStayApartInEveryVision) {
    for (Vision vision : kEveryVision) {
        if (vision == Vision::kGreyscale) continue;  // the patterns and markers carry it there
        SCOPED_TRACE(VisionName(vision));
        for (int one = 0; one < 3; ++one) {
            for (int other = one + 1; other < 3; ++other) {
                SCOPED_TRACE("series " + std::to_string(one) + " and " + std::to_string(other));
                EXPECT_GE(DeltaE(SimulateVision(LineColour(one), vision),
                                 SimulateVision(LineColour(other), vision)),
                          kLeastStepDifference);
            }
        }
    }
}

}  // namespace
