// The heat map: the on-screen keyboard drawn again, each key's face from pale yellow to deep
// red by its trouble score (the evidence-weighted rate the sentence ranks by), with a scale
// underneath.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "progress/report_painting.h"

namespace progress {

namespace {

constexpr double kScaleHeight = 30;
constexpr double kWorstRate = 0.5;  // a score of one wrong press in two is as red as it gets

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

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
    for (int i = 0; i < 26; ++i) {
        painter.fillRect(QRectF(left + width * i / 26, top, width / 26 + 0.5, 12),
                         TroubleColour(kWorstRate * i / 25));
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
    const double t = std::clamp(rate / kWorstRate, 0.0, 1.0);
    const QColor pale(255, 250, 205);
    const QColor orange(255, 160, 40);
    const QColor red(200, 20, 20);
    return t < 0.5 ? Mix(pale, orange, t * 2) : Mix(orange, red, (t - 0.5) * 2);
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

void PaintKeyHeatMap(QPainter& painter, const QRectF& area, const KeyboardPicture& picture,
                     const std::map<int, double>& trouble) {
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
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(face.caption));
    }
    PaintScale(painter, area, scaleFont);
    painter.restore();
}

}  // namespace progress
