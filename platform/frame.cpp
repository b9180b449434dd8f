/*
 * Paints two container widgets by hand: a box whose etched border is broken by its caption, and a
 * raised panel whose face can switch to an emphasised one. The constructors convert the look to Qt
 * types and set the font through SetLayoutFont. The paint handlers convert the other layout
 * measures with ScaledPixels on each paint, so a repaint is enough to bring them to the current
 * scale.
 */
#include "platform/frame.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "platform/accessibility.h"
#include "platform/emphasis.h"
#include "platform/fonts.h"
#include "platform/paint_batch.h"
#include "platform/screen_scale.h"

namespace platform {

namespace {

const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
constexpr int kCaptionIndent = 8;  // layout pixels from the frame's left edge to its caption
constexpr int kCaptionPadding = 2;
constexpr int kTextMargin = 2;

QColor ToQColor(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// A rectangle's outline `width` window pixels thick, inside `outer`.
void DrawOutline(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    painter.fillRect(outer.x(), outer.y(), outer.width(), width, colour);
    // QRect's bottom() is the last row inside, hence the + 1: with y 0, height 10 and width 2 it
    // is 9, and the strip covers rows 8 and 9. right() below works the same way.
    painter.fillRect(outer.x(), outer.bottom() - width + 1, outer.width(), width, colour);
    painter.fillRect(outer.x(), outer.y(), width, outer.height(), colour);
    painter.fillRect(outer.right() - width + 1, outer.y(), width, outer.height(), colour);
}

// An etched line: a shadow with a highlight one line width below and to the right of it.
void DrawEtchedBorder(QPainter& painter, const QRect& box) {
    const int line = ScaledPixels(1);
    // Each outline is one line smaller than the box, so the pair just fills it: in a box 100 wide
    // with a line of 1, the shadow spans columns 0 to 98 and the highlight 1 to 99. The highlight
    // comes second and wins where they cross.
    DrawOutline(painter, box.adjusted(0, 0, -line, -line), line, kShadow);
    DrawOutline(painter, box.adjusted(line, line, 0, 0), line, kHighlight);
}

void DrawRaisedBevel(QPainter& painter, QRect inside, int layoutWidth) {
    const int width = ScaledPixels(layoutWidth);
    // One ring per pixel of bevel, each a pixel further in. The size test ends the loop before a
    // small panel's rectangle turns inside out.
    for (int i = 0; i < width && inside.width() > 1 && inside.height() > 1; ++i) {
        painter.setPen(kHighlight);
        painter.drawLine(inside.topLeft(), inside.topRight() - QPoint(1, 0));
        painter.drawLine(inside.topLeft(), inside.bottomLeft() - QPoint(0, 1));
        painter.setPen(kShadow);
        painter.drawLine(inside.bottomLeft(), inside.bottomRight());
        painter.drawLine(inside.topRight(), inside.bottomRight());
        inside.adjust(1, 1, -1, -1);
    }
}

}  // namespace

Frame::Frame(QWidget* parent, const FrameLook& look)
    : QWidget(parent),
      caption_(QString::fromStdString(look.caption)),
      back_(ToQColor(look.back)),
      captionColour_(ToQColor(look.captionColour)) {
    SetLayoutFont(*this, look.font);
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UseAccessibleControls();
}

void Frame::SetCaption(const std::string& caption) {
    caption_ = QString::fromStdString(caption);
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (caption_.isEmpty()) {
        DrawEtchedBorder(painter, rect());
        return;
    }
    // The border's top runs through the middle of the caption.
    const QFontMetrics metrics = fontMetrics();
    // With a font 14 pixels high the border starts at row 7, and the rows above it show only the
    // background.
    const int lineY = metrics.height() / 2;
    DrawEtchedBorder(painter, rect().adjusted(0, lineY, 0, 0));

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    const int indent = ScaledPixels(kCaptionIndent);
    const int padding = ScaledPixels(kCaptionPadding);
    // Measured with the flags used for drawing, so a mnemonic's & counts the same in both.
    QRect captionBox = painter.boundingRect(
        QRect(indent, 0, width() - 2 * indent, metrics.height()), flags, caption_);
    // Cuts the gap in the border, so it has to come after the border and before the text.
    painter.fillRect(captionBox.adjusted(-padding, 0, padding, 0), back_);
    painter.setPen(captionColour_);
    painter.drawText(captionBox, flags, caption_);
}

Panel3D::Panel3D(QWidget* parent, const PanelLook& look)
    : QWidget(parent),
      caption_(QString::fromStdString(look.caption)),
      back_(ToQColor(look.back)),
      text_(ToQColor(look.text)),
      alignment_(look.alignment),
      bevelWidth_(look.bevelWidth) {
    SetLayoutFont(*this, look.font);
    setAttribute(Qt::WA_OpaquePaintEvent);
    UseAccessibleControls();
}

void Panel3D::SetBackColour(Colour colour) {
    back_ = ToQColor(colour);
    RepaintSoon(*this);
}

void Panel3D::SetEmphasis(bool emphasised) {
    if (emphasised_ == emphasised) return;
    emphasised_ = emphasised;
    RepaintSoon(*this);
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (emphasised_) {
        // Replaces both background and bevel; the caption is still drawn on top in its usual
        // colour.
        PaintEmphasisedFace(painter, rect());
    } else {
        painter.fillRect(rect(), back_);
        DrawRaisedBevel(painter, rect(), bevelWidth_);
    }
    if (caption_.isEmpty()) return;
    // The bevel is counted even when emphasised, so the caption stays put when the face changes.
    // At scale 1 the default bevel gives 2 + 2 = 4 pixels.
    const int inset = ScaledPixels(bevelWidth_) + ScaledPixels(kTextMargin);
    const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
    const int flags = alignment_ == PanelText::kCentred
                          ? Qt::AlignCenter | Qt::TextWordWrap
                          : Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    painter.setPen(text_);
    painter.drawText(inside, flags, caption_);
}

}  // namespace platform
