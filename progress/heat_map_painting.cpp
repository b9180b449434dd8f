// The heat map: the on-screen keyboard drawn again, each key's face one of the five steps of
// progress/heat_map_scale.h by its trouble score (the evidence-weighted rate the sentence ranks
// by) and marked with its number of wrong presses, with the steps underneath.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "progress/heat_map_scale.h"
#include "progress/report_painting.h"

namespace progress {

namespace {

constexpr double kScaleHeight = 30;

// The picture keeps the keyboard's proportions inside the area, above the scale.
double Scale(const QRectF& area, const KeyboardPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return 0;
    return std::min(area.width() / picture.width, (area.height() - kScaleHeight) / picture.height);
}

void PaintScale(QPainter& painter, const QRectF& area, const QFont& font) {
    painter.setFont(font);
    const double top = area.bottom() - kScaleHeight + 8;
    const double width = std::min(260.0, area.width() / 2);
    const double left = area.center().x() - width / 2;
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    for (int step = 0; step < kTroubleSteps; ++step) {
        painter.setBrush(TroubleStepColour(step));
        painter.drawRect(
            QRectF(left + width * step / kTroubleSteps, top, width / kTroubleSteps, 12));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left - 170, top - 3, 164, 18), Qt::AlignRight | Qt::AlignVCenter,
                     "hardly ever wrong");
    painter.drawText(QRectF(left + width + 6, top - 3, 170, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     "often wrong");
}

}  // namespace

QColor UntriedColour() {
    return {236, 236, 236};
}

QColor TroubleColour(double rate) {
    return TroubleStepColour(TroubleStep(rate));
}

std::map<int, double> TroubleByKey(const ProgressReport& report) {
    std::map<int, double> trouble;
    for (const KeyTrouble& key : report.keys) {
        if (key.button >= 0) trouble[key.button] = key.score;
    }
    return trouble;
}

QRectF FaceRect(const QRectF& area, const KeyboardPicture& picture, const KeyFace& face) {
    const double scale = Scale(area, picture);
    const double left = area.left() + (area.width() - picture.width * scale) / 2;
    return QRectF(left + face.place.left * scale, area.top() + face.place.top * scale,
                  face.place.width * scale, face.place.height * scale)
        .adjusted(1, 1, -1, -1);
}

// In the key's lower right corner, clear of its caption, in a colour that reads on its step.
void PaintWrongCount(QPainter& painter, const QRectF& face, int wrong, double score) {
    QFont font = painter.font();
    const QFont caption = font;
    font.setPixelSize(std::max(7, static_cast<int>(face.height() * 0.36)));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(CountTextColour(TroubleStep(score)));
    painter.drawText(face.adjusted(2, 1, -3, -1), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(wrong));
    painter.setFont(caption);
}

void PaintKeyHeatMap(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                     const std::map<int, double>& trouble, const std::map<int, int>& wrong) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, QColor(192, 192, 192));
    const double scale = Scale(area, picture);
    const QFont scaleFont = painter.font();
    QFont font = painter.font();
    font.setPixelSize(std::max(8, static_cast<int>(260 * scale)));
    font.setBold(true);
    painter.setFont(font);
    for (const KeyFace& face : picture.faces) {
        const QRectF rect = FaceRect(area, picture, face);
        const auto found = trouble.find(face.button);
        const QColor fill = found == trouble.end() ? UntriedColour() : TroubleColour(found->second);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, 4, 4);
        const auto count = wrong.find(face.button);
        if (found == trouble.end() || count == wrong.end()) {
            painter.setPen(Qt::black);
            painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(face.caption));
            continue;
        }
        // A counted key: a square key's caption moves up to leave the count its corner; a wide
        // key has room beside its caption.
        const bool wide = face.place.width > face.place.height * 3 / 2;
        painter.setPen(CountTextColour(TroubleStep(found->second)));
        painter.drawText(
            wide ? rect : QRectF(rect.left(), rect.top(), rect.width(), rect.height() * 0.62),
            Qt::AlignCenter, QString::fromStdString(face.caption));
        PaintWrongCount(painter, rect, count->second, found->second);
    }
    PaintScale(painter, area, scaleFont);
    painter.restore();
}

}  // namespace progress
