#include "platform/buttons.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

#include "platform/fonts.h"

namespace platform {

Button::Button(QWidget* parent, const std::string& caption, const FontSpec& font)
    : QPushButton(QString::fromStdString(caption), parent) {
    setFont(MakeFont(font));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

namespace {

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
const QColor kOuterEdge(0, 0, 0);
constexpr int kCaptionGap = 2;  // pixels between picture and caption

// Raised: light from the top left. Sunken swaps the light and the shadow.
void DrawBevel(QPainter& painter, QRect inside, int width, bool sunken) {
    const QColor& topLeft = sunken ? kShadow : kHighlight;
    const QColor& bottomRight = sunken ? kHighlight : kShadow;
    for (int i = 0; i < width && inside.width() > 1 && inside.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(inside.topLeft(), inside.topRight() - QPoint(1, 0));
        painter.drawLine(inside.topLeft(), inside.bottomLeft() - QPoint(0, 1));
        painter.setPen(bottomRight);
        painter.drawLine(inside.bottomLeft(), inside.bottomRight());
        painter.drawLine(inside.topRight(), inside.bottomRight());
        inside.adjust(1, 1, -1, -1);
    }
}

// The picture at its own size, shrunk (never grown) to fit `room`, keeping its shape.
QSize PictureSize(const QSvgRenderer& picture, const QSize& room) {
    QSize size = picture.defaultSize();
    if (size.isEmpty()) return room;
    if (size.width() > room.width() || size.height() > room.height()) {
        size.scale(room, Qt::KeepAspectRatio);
    }
    return size;
}

QPixmap Render(QSvgRenderer& picture, const QSize& size, qreal pixelRatio) {
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace

Button3D::Button3D(QWidget* parent, const Button3DLook& look)
    : QAbstractButton(parent),
      bevelWidth_(look.bevelWidth),
      picture_(QString::fromStdString(look.picture)) {
    setFont(MakeFont(look.font));
    // setText also makes the letter after "&" the button's shortcut.
    setText(QString::fromStdString(look.caption));
    captionColour_ = palette().color(QPalette::ButtonText);
    captionPoints_ = font().pointSizeF();
    // The face is painted whole, so Qt need not draw the container beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void Button3D::SetCaptionColour(Colour colour) {
    captionColour_ = QColor(colour.r, colour.g, colour.b);
    repaint();
}

void Button3D::SetCaptionFontSize(double points) {
    if (points <= 0) return;
    captionPoints_ = points;
    repaint();
}

QSize Button3D::sizeHint() const {
    return {75, 23};
}

void Button3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = isDown();
    painter.fillRect(rect(), kFace);
    painter.setPen(kOuterEdge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1), bevelWidth_, sunken);

    const int inset = 1 + bevelWidth_ + 1;
    QRect content = rect().adjusted(inset, inset, -inset, -inset);
    if (sunken) content.translate(1, 1);

    QFont captionFont = font();
    captionFont.setPointSizeF(captionPoints_);
    painter.setFont(captionFont);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    const QRect captionBox =
        text().isEmpty() ? QRect() : painter.boundingRect(content, flags, text());

    if (!picture_.isEmpty()) {
        const int captionRoom = captionBox.isEmpty() ? 0 : captionBox.height() + kCaptionGap;
        QRect pictureRoom = content.adjusted(0, 0, 0, -captionRoom);
        const qreal ratio = devicePixelRatioF();
        if (pictureCache_.isNull() || pictureRoom_ != pictureRoom.size() ||
            pictureCache_.devicePixelRatio() != ratio) {
            QSvgRenderer picture(picture_);
            pictureRoom_ = pictureRoom.size();
            pictureCache_ = picture.isValid()
                                ? Render(picture, PictureSize(picture, pictureRoom_), ratio)
                                : QPixmap();
        }
        const QSize drawn = pictureCache_.deviceIndependentSize().toSize();
        const int blockHeight = drawn.height() + captionRoom;
        const int top = content.top() + (content.height() - blockHeight) / 2;
        const int left = content.left() + (content.width() - drawn.width()) / 2;
        painter.drawPixmap(left, top, pictureCache_);
        content.setTop(top + drawn.height() + kCaptionGap);
        content.setHeight(captionBox.height());
    }

    if (!text().isEmpty()) {
        painter.setPen(isEnabled() ? captionColour_ : kShadow);
        painter.drawText(content, flags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(inset, inset, -inset, -inset);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace platform
