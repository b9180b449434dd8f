#include "progress/pdf_report.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <ctime>

#include "platform/files.h"
#include "progress/heat_map_scale.h"
#include "progress/history_clock.h"
#include "progress/report_painting.h"

namespace progress {

namespace {

// The page is laid out in points (1/72 inch), as the window is in pixels.
constexpr double kPageWidth = 595 - 2 * 40;

QString Today() {
    const std::time_t now = static_cast<std::time_t>(NowMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d %B %Y", &local);
    return text;
}

double DrawParagraph(QPainter& painter, double top, const QString& text, double points, bool bold) {
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
    const QRectF box(0, top, kPageWidth, 400);
    const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, text);
    painter.drawText(box, Qt::TextWordWrap, text);
    return used.bottom() + points * 0.6;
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
        writer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
        writer.setResolution(72);
        QPainter painter(&writer);
        double y = DrawParagraph(painter, 0, "Your progress", 22, true);
        y = DrawParagraph(painter, y, "Plinkety, " + Today(), 10, false);
        y = DrawParagraph(painter, y + 6, QString::fromStdString(contents.report.sentence), 13,
                          false);
        if (!contents.problem.empty()) {
            y = DrawParagraph(painter, y, QString::fromStdString(contents.problem), 9, false);
        }
        QFont small("Liberation Sans");
        small.setPointSizeF(8);
        painter.setFont(small);
        const QRectF chart(0, y + 8, kPageWidth, 250);
        PaintSpeedChart(painter, chart, contents.report);
        y = DrawParagraph(painter, chart.bottom() + 18, "The keys that go wrong", 13, true);
        painter.setFont(small);
        const QRectF keyboard(0, y, kPageWidth, 230);
        PaintKeyHeatMap(painter, keyboard, contents.keyboard, contents.trouble,
                        WrongByKey(contents.report));
    }
    std::string why;
    if (platform::ReplaceFile(path, pages.data().toStdString(), why)) return true;
    problem = "The report could not be saved as \"" + path + "\": " + why + ".";
    return false;
}

}  // namespace progress
