#include "platform/buttons.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

#include "platform/emphasis.h"
#include "platform/fonts.h"
#include "platform/paint_batch.h"
#include "platform/screen_scale.h"

namespace platform {

Button::Button(QWidget* parent, const std::string& caption, const FontSpec& font)
    : QPushButton(QString::fromStdString(caption), parent) {
    SetLayoutFont(*this, font);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

// Enter presses the focused button, as Space does: after a drill line the OK button holds the
// focus, and a child who has just pressed Enter to end the line presses it again to go on.
void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
const QColor kOuterEdge(0, 0, 0);
constexpr int kCaptionGap = 2;  // layout pixels between picture and caption

// Edges `width` window pixels thick along the inside of a rectangle.
void DrawEdges(QPainter& painter, QRect inside, int width, const QColor& topLeft,
               const QColor& bottomRight) {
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

// Raised: light from the top left. Sunken swaps the light and the shadow.
void DrawBevel(QPainter& painter, const QRect& inside, int width, bool sunken) {
    DrawEdges(painter, inside, width, sunken ? kShadow : kHighlight, sunken ? kHighlight : kShadow);
}

// The picture at its own size (at the screen scale), shrunk (never grown) to fit `room`,
// keeping its shape.
QSize PictureSize(const QSvgRenderer& picture, const QSize& room) {
    QSize size = (QSizeF(picture.defaultSize()) * ScreenScale()).toSize();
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
    SetLayoutFont(*this, look.font);
    // setText also makes the letter after "&" the button's shortcut.
    setText(QString::fromStdString(look.caption));
    captionColour_ = palette().color(QPalette::ButtonText);
    captionPoints_ = LayoutFont(*this).pointSizeF();
    // The face is painted whole, so Qt need not draw the container beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void Button3D::SetCaptionColour(Colour colour) {
    SetCaptionLook(colour, captionPoints_);
}

void Button3D::SetCaptionFontSize(double points) {
    const QColor& c = captionColour_;
    SetCaptionLook({static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                    static_cast<std::uint8_t>(c.blue())},
                   points);
}

// One repaint for both, and none when nothing changes: lighting a key and its Shift is on the
// path of every key press, and a wrong key lights the same key again.
void Button3D::SetCaptionLook(Colour colour, double points) {
    const QColor wanted(colour.r, colour.g, colour.b);
    if (points <= 0) points = captionPoints_;
    if (wanted == captionColour_ && points == captionPoints_) return;
    captionColour_ = wanted;
    captionPoints_ = points;
    // Only the face inside the bevel shows the caption. The outer edge is shared with the
    // neighbouring keys, which overlap it, and repainting it would repaint a strip of each.
    const int frame = ScaledPixels(1) + ScaledPixels(bevelWidth_);
    RepaintSoon(*this, rect().adjusted(frame, frame, -frame, -frame));
}

QSize Button3D::sizeHint() const {
    return {75, 23};
}

// Lighting a key repaints it on the path of a key press, so each button keeps the last two
// looks it painted (lit and normal) as pixmaps and paints a known look by copying it.
void Button3D::paintEvent(QPaintEvent*) {
    const PaintedLook wanted{size(),   devicePixelRatioF(), captionColour_.rgb(), captionPoints_,
                             isDown(), isEnabled(),         hasFocus(),           emphasised_,
                             QPixmap()};
    PaintedLook* look = nullptr;
    for (PaintedLook& painted : looks_) {
        if (painted.SameAs(wanted)) look = &painted;
    }
    if (look == nullptr) {
        look = &looks_[nextLook_];
        nextLook_ = (nextLook_ + 1) % static_cast<int>(looks_.size());
        *look = wanted;
        look->pixmap = QPixmap(size() * wanted.ratio);
        look->pixmap.setDevicePixelRatio(wanted.ratio);
        QPainter onPixmap(&look->pixmap);
        PaintFace(onPixmap);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, look->pixmap);
}

void Button3D::SetEmphasis(bool emphasised) {
    if (emphasised_ == emphasised) return;
    emphasised_ = emphasised;
    RepaintSoon(*this);
}

bool Button3D::PaintedLook::SameAs(const PaintedLook& other) const {
    return !pixmap.isNull() && size == other.size && ratio == other.ratio &&
           colour == other.colour && points == other.points && down == other.down &&
           enabled == other.enabled && focus == other.focus && emphasised == other.emphasised;
}

void Button3D::PaintFace(QPainter& painter) {
    const bool sunken = isDown();
    const int edge = ScaledPixels(1);
    if (emphasised_) {
        PaintEmphasisedFace(painter, rect());
    } else {
        painter.fillRect(rect(), kFace);
        DrawEdges(painter, rect(), edge, kOuterEdge, kOuterEdge);
        DrawBevel(painter, rect().adjusted(edge, edge, -edge, -edge), ScaledPixels(bevelWidth_),
                  sunken);
    }

    const int inset = edge + ScaledPixels(bevelWidth_) + edge;
    QRect content = rect().adjusted(inset, inset, -inset, -inset);
    if (sunken) content.translate(edge, edge);  // the face seems to sink under the finger

    QFont captionFont = font();
    captionFont.setPointSizeF(captionPoints_ * ScreenScale());
    painter.setFont(captionFont);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    const int captionHeight =
        text().isEmpty() ? 0 : painter.boundingRect(content, flags, text()).height();
    if (!picture_.isEmpty()) content = DrawPicture(painter, content, captionHeight);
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

// The picture and the caption below it are centred together; returns the caption's box.
QRect Button3D::DrawPicture(QPainter& painter, const QRect& content, int captionHeight) {
    const int gap = ScaledPixels(kCaptionGap);
    const int captionRoom = captionHeight > 0 ? captionHeight + gap : 0;
    const QSize room = content.adjusted(0, 0, 0, -captionRoom).size();
    const qreal ratio = devicePixelRatioF();
    // Parsed and rendered only when the room or the screen changes, not on every paint.
    if (room != pictureRoom_ || pictureRatio_ != ratio) {
        QSvgRenderer picture(picture_);
        pictureCache_ =
            picture.isValid() ? Render(picture, PictureSize(picture, room), ratio) : QPixmap();
        pictureRoom_ = room;
        pictureRatio_ = ratio;
    }
    const QSize drawn = pictureCache_.deviceIndependentSize().toSize();
    const int top = content.top() + (content.height() - drawn.height() - captionRoom) / 2;
    painter.drawPixmap(content.left() + (content.width() - drawn.width()) / 2, top, pictureCache_);
    return QRect(content.left(), top + drawn.height() + gap, content.width(), captionHeight);
}

}  // namespace platform
