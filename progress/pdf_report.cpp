#include "progress/pdf_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <ctime>

#include "platform/files.h"
#include "progress/heat_map_scale.h"
#include "progress/history_clock.h"
#include "progress/report_painting.h"

namespace progress {

namespace {

// The page is laid out in points (1/72 inch), as the window is in pixels: A4 inside margins.
constexpr double kMargin = 40;
constexpr double kPageWidth = 595 - 2 * kMargin;
constexpr double kPageHeight = 842 - 2 * kMargin;
constexpr double kGap = 10;
constexpr double kHeadingHeight = 24;
constexpr double kRowHeight = 13;
// The chart takes the room the rest leaves, within these: taller than the window's own, and
// never so tall that the keyboard and the table lose their place.
constexpr double kSmallestChart = 280;
constexpr double kTallestChart = 360;
constexpr double kTallestKeyboard = 170;
constexpr double kKeyboardScaleBand = 30;  // the steps drawn under the keys

QFont PageFont(double points, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Today() {
    const std::time_t now = static_cast<std::time_t>(NowMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d %B %Y", &local);
    return text;
}

double DrawParagraph(QPainter& painter, double top, const QString& text, double points, bool bold) {
    painter.setFont(PageFont(points, bold));
    const QRectF box(0, top, kPageWidth, 400);
    const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, text);
    painter.drawText(box, Qt::TextWordWrap, text);
    return used.bottom() + points * 0.6;
}

// The title with the date beside it on the right.
double DrawTitle(QPainter& painter) {
    painter.setFont(PageFont(10));
    const QRectF line(0, 0, kPageWidth, 30);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, "Plinkety, " + Today());
    painter.setFont(PageFont(22, true));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, "Your progress");
    return line.bottom() + kGap;
}

// "Name:" and a line to the right margin, the name on it (cut short with "…" when it is
// longer than the line), or the line empty to write it by hand.
double DrawNamePlace(QPainter& painter, double top, const QString& name) {
    const QFont labelFont = PageFont(12, true);
    const QFont nameFont = PageFont(13);
    const double baseline = top + 18;
    painter.setFont(labelFont);
    const QString label = "Name:";
    painter.drawText(QPointF(0, baseline), label);
    const double lineLeft = QFontMetricsF(labelFont).horizontalAdvance(label) + 8;
    painter.setPen(QPen(QColor(120, 120, 120), 0.75));
    painter.drawLine(QPointF(lineLeft, baseline + 3), QPointF(kPageWidth, baseline + 3));
    painter.setPen(Qt::black);
    painter.setFont(nameFont);
    const double room = kPageWidth - lineLeft - 4;
    painter.drawText(QPointF(lineLeft + 4, baseline),
                     QFontMetricsF(nameFont).elidedText(name, Qt::ElideRight, room));
    return baseline + 3 + kGap;
}

double KeyboardHeight(const KeyboardPicture& keyboard) {
    if (keyboard.width <= 0 || keyboard.height <= 0) return kKeyboardScaleBand;
    const double fitted = kPageWidth * keyboard.height / keyboard.width + kKeyboardScaleBand;
    return std::min(fitted, kTallestKeyboard);
}

// Each column's left edge and width; the figures stand right-aligned under their heads.
struct Column {
    const char* head;
    double left;
    double width;
    Qt::Alignment align;
};
constexpr Column kColumns[] = {
    {"When", 0, 150, Qt::AlignLeft},
    {"Activity", 150, 150, Qt::AlignLeft},
    {"Words per minute", 300, 110, Qt::AlignRight},
    {"Keys right", 420, kPageWidth - 420, Qt::AlignRight},
};

void DrawRow(QPainter& painter, double top, const QString (&cells)[4]) {
    const QFontMetricsF metrics(painter.font());
    for (int i = 0; i < 4; ++i) {
        const Column& column = kColumns[i];
        const QRectF cell(column.left + 3, top, column.width - 6, kRowHeight);
        painter.drawText(cell, column.align | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(cells[i], Qt::ElideRight, cell.width()));
    }
}

double TableHeight(int rows) {
    return kHeadingHeight + kRowHeight * (1 + std::max(rows, 1));
}

void DrawResultsTable(QPainter& painter, double top, const std::vector<RecentResult>& recent,
                      int rows) {
    const double y = DrawParagraph(painter, top, "The last results", 13, true);
    painter.setFont(PageFont(9, true));
    DrawRow(painter, y, {kColumns[0].head, kColumns[1].head, kColumns[2].head, kColumns[3].head});
    painter.setPen(QPen(QColor(90, 90, 90), 0.75));
    painter.drawLine(QPointF(0, y + kRowHeight), QPointF(kPageWidth, y + kRowHeight));
    painter.setPen(Qt::black);
    painter.setFont(PageFont(9));
    if (recent.empty()) {
        painter.drawText(QRectF(3, y + kRowHeight, kPageWidth, kRowHeight), Qt::AlignVCenter,
                         "No results yet.");
        return;
    }
    for (int i = 0; i < rows; ++i) {
        const RecentResult& result = recent[static_cast<std::size_t>(i)];
        const double rowTop = y + kRowHeight * (i + 1);
        if (i % 2 == 1)
            painter.fillRect(QRectF(0, rowTop, kPageWidth, kRowHeight), QColor(238, 238, 238));
        DrawRow(painter, rowTop,
                {Text(ResultTime(result.atMs)), Text(result.activity),
                 QString::number(result.speed), Text(ResultAccuracy(result))});
    }
}

void DrawPage(QPainter& painter, const PdfContents& contents) {
    double y = DrawTitle(painter);
    y = DrawNamePlace(painter, y, Text(contents.childName));
    y = DrawParagraph(painter, y, Text(contents.report.sentence), 13, false);
    if (!contents.problem.empty()) y = DrawParagraph(painter, y, Text(contents.problem), 9, false);

    // The chart gets what the keyboard and the table leave; the table gives up rows first.
    const double keyboardHeight = KeyboardHeight(contents.keyboard);
    int rows = std::min(static_cast<int>(contents.recent.size()), kResultsOnThePage);
    auto chartRoom = [&] {
        return kPageHeight - y - kGap - kHeadingHeight - keyboardHeight - kGap - TableHeight(rows);
    };
    while (rows > 1 && chartRoom() < kSmallestChart) --rows;
    const double chartHeight = std::clamp(chartRoom(), 0.0, kTallestChart);

    painter.setFont(PageFont(9));
    const QRectF chart(0, y, kPageWidth, chartHeight);
    PaintSpeedChart(painter, chart, contents.report);
    y = DrawParagraph(painter, chart.bottom() + kGap, "The keys that go wrong", 13, true);
    painter.setFont(PageFont(8));
    const QRectF keyboard(0, y, kPageWidth, keyboardHeight);
    PaintKeyHeatMap(painter, keyboard, contents.keyboard, contents.trouble,
                    WrongByKey(contents.report));
    DrawResultsTable(painter, keyboard.bottom() + kGap, contents.recent, rows);
}

}  // namespace

bool WriteProgressPdf(const std::string& path, const PdfContents& contents, std::string& problem) {
    // Made in memory and then put in place whole, so a report saved earlier under that name
    // survives a full disk.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pages);
        writer.setTitle("Your progress");
        writer.setCreator("Plinkety");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
        writer.setResolution(72);
        QPainter painter(&writer);
        DrawPage(painter, contents);
    }
    std::string why;
    if (platform::ReplaceFile(path, pages.data().toStdString(), why)) return true;
    problem = "The report could not be saved as \"" + path + "\": " + why + ".";
    return false;
}

}  // namespace progress
