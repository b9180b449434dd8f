/*
 * Draws a container's passive controls: text through QLabel, and rectangles, lines and pictures in
 * paint events of their own. Each constructor gives up mouse and focus through MakeSurfaceOnly.
 * Border widths and line coordinates are stored in layout units and converted when a control is
 * placed or painted, so a new scale leaves the stored values alone. Line works out its own
 * geometry in FollowScreenScale, and its paintEvent undoes the same offset. Image keeps its last
 * picture until the size in device pixels changes.
 */
#include "platform/surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

#include "platform/fonts.h"
#include "platform/paint_batch.h"
#include "platform/prerendered_picture.h"
#include "platform/screen_scale.h"
#include "platform/window.h"

namespace platform {

namespace {

QColor ToQColor(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
}

Qt::Alignment ToQtAlignment(LabelAlign align) {
    switch (align) {
        case LabelAlign::kCentre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case LabelAlign::kRight:
            return Qt::AlignRight | Qt::AlignTop;
        // Left alignment shares the return after the switch, which also serves a value outside the
        // enumeration.
        case LabelAlign::kLeft:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Drawn on the container's surface: clicks and the focus go to whatever lies beneath.
void MakeSurfaceOnly(QWidget& control) {
    control.setAttribute(Qt::WA_TransparentForMouseEvents);
    control.setFocusPolicy(Qt::NoFocus);
}

}  // namespace

Label::Label(QWidget* parent, const LabelLook& look)
    : QLabel(QString::fromStdString(look.caption), parent),
      caption_(QString::fromStdString(look.caption)),
      back_(ToQColor(look.back)) {
    SetLayoutFont(*this, look.font);
    // Without this the label would not paint its Window colour and the container would show
    // through.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, back_);
    colours.setColor(QPalette::WindowText, ToQColor(look.text));
    setPalette(colours);
    setAlignment(ToQtAlignment(look.align));
    setWordWrap(true);
    // QLabel otherwise guesses the format, and a caption that looks like markup would be rendered
    // instead of shown as written.
    setTextFormat(Qt::PlainText);
    MakeSurfaceOnly(*this);
}

void Label::SetCaption(const std::string& caption) {
    caption_ = QString::fromStdString(caption);
    setText(caption_);
}

void Label::Refresh() {
    RepaintSoon(*this);
}

Shape::Shape(QWidget* parent, const ShapeLook& look) : QWidget(parent), look_(look) {
    MakeSurfaceOnly(*this);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A negative width counts as no border. With a scaled border of 4 in a control of 100 by 40,
    // the path is 96 by 36 from (2, 2), and the pen covers the outer 4 pixels.
    const int border = ScaledPixels(std::max(look_.borderWidth, 0));
    // The border lies inside the control's rectangle, as the pen straddles the path.
    const QRectF path =
        QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
    // A QPen of width 0 still draws a one-pixel line, so having no border needs Qt::NoPen.
    painter.setPen(border > 0 ? QPen(ToQColor(look_.border), border, Qt::SolidLine, Qt::SquareCap,
                                     Qt::MiterJoin)
                              : QPen(Qt::NoPen));
    painter.setBrush(look_.filled ? QBrush(ToQColor(look_.fill)) : QBrush(Qt::NoBrush));
    if (look_.rounded) {
        painter.setRenderHint(QPainter::Antialiasing);
        // A sixth of the shorter side: a path of 96 by 36 gets a radius of 6.
        const qreal radius = std::min(path.width(), path.height()) / 6.0;
        painter.drawRoundedRect(path, radius, radius);
    } else {
        painter.drawRect(path);
    }
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, Colour colour, int widthPixels)
    : QWidget(parent),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      colour_(ToQColor(colour)),
      width_(std::max(widthPixels, 1)) {
    MakeSurfaceOnly(*this);
    // The box around both points, whichever way the line runs: (300, 100) to (100, 400) gives left
    // 100, top 100, width 200 and height 300.
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    setProperty("twipLeft", left);
    setProperty("twipTop", top);
    setProperty("twipWidth", std::abs(x2 - x1));
    setProperty("twipHeight", std::abs(y2 - y1));
    FollowScreenScale();
}

void Line::FollowScreenScale() {
    // The widget reaches past the end points by the pen's width, so the thick line is whole.
    const int pen = ScaledPixels(width_);
    const QPoint origin = LayoutOriginOf(*this);
    // The extra 1 counts the end point's own pixel: a horizontal line with a pen of 2 gets a
    // height of 0 + 4 + 1 = 5.
    setGeometry(origin.x() + TwipsToPixels(std::min(x1_, x2_)) - pen,
                origin.y() + TwipsToPixels(std::min(y1_, y2_)) - pen,
                TwipsToPixels(std::abs(x2_ - x1_)) + 2 * pen + 1,
                TwipsToPixels(std::abs(y2_ - y1_)) + 2 * pen + 1);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, ScaledPixels(width_), Qt::SolidLine, Qt::FlatCap));
    // The widget's corner measured from the layout origin; subtracting it turns container
    // positions into the widget's own. With a pen of 2, a leftmost point at pixel 50 puts the
    // corner at 48 and is drawn at 2.
    const QPoint origin = pos() - LayoutOriginOf(*this);
    painter.drawLine(QPoint(TwipsToPixels(x1_), TwipsToPixels(y1_)) - origin,
                     QPoint(TwipsToPixels(x2_), TwipsToPixels(y2_)) - origin);
}

Image::Image(QWidget* parent, const std::string& svgResource)
    : QWidget(parent), resource_(QString::fromStdString(svgResource)) {
    MakeSurfaceOnly(*this);
}

void Image::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // In device pixels, so the picture stays sharp on a scaled screen: 100 by 50 at a ratio of 1.5
    // asks for 150 by 75. A change of size or ratio therefore replaces the cache.
    const QSize wanted = size() * ratio;
    if (cache_.size() != wanted && !wanted.isEmpty()) {
        cache_ = PictureAt(resource_, wanted);
        if (cache_.isNull()) {  // a picture that cannot be read shows nothing, once
            // The blank image has the wanted size, so the test above passes over it at the next
            // paint and the failed read is not repeated.
            cache_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
            cache_.fill(Qt::transparent);
        }
        cache_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(rect(), cache_);
}

}  // namespace platform
