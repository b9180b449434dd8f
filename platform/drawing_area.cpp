#include "platform/drawing_area.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVariant>

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/key_text.h"
#include "platform/paint_batch.h"
#include "platform/screen_scale.h"

namespace platform {

namespace {

// Room around a run for glyphs that reach past their advance (italic, bearings), in layout
// pixels.
constexpr int kInkSlack = 2;

}  // namespace

// Measured in the layout's own font size, so every twip value the activities get (and
// place by) is the same at every screen scale; only the painting uses the scaled font. Kept,
// as a key press measures its echo.
const QFontMetrics& DrawingArea::LayoutMetrics() const {
    return layoutMetrics_;
}

void DrawingArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) layoutMetrics_ = QFontMetrics(LayoutFont(*this), this);
    QWidget::changeEvent(event);
}

DrawingArea::DrawingArea(QWidget* parent, const DrawingLook& look)
    : QWidget(parent),
      back_(look.back.r, look.back.g, look.back.b),
      text_(look.text.r, look.text.g, look.text.b) {
    SetLayoutFont(*this, look.font);
    layoutMetrics_ = QFontMetrics(LayoutFont(*this), this);
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills what it is asked to paint, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UseAccessibleControls();
}

void DrawingArea::Clear() {
    runs_.clear();
    NoteTextCleared(*this, printed_);
    printed_.clear();
    x_ = 0;
    y_ = 0;
    MarkDirty(rect());
}

void DrawingArea::Print(const std::string& text) {
    AddRun(QString::fromStdString(text));
    NoteTextPrinted(*this, static_cast<int>(printed_.size()), QStringLiteral("\n"));
    printed_ += QLatin1Char('\n');
    x_ = 0;
    y_ += TextHeight(text);
}

void DrawingArea::PrintPiece(const std::string& text) {
    x_ += AddRun(QString::fromStdString(text));
}

int DrawingArea::AddRun(const QString& text) {
    if (text.isEmpty()) return 0;
    const int width = LayoutMetrics().horizontalAdvance(text) * kTwipsPerPixel;
    runs_.push_back({x_, y_, width, text});
    NoteTextPrinted(*this, static_cast<int>(printed_.size()), text);
    printed_ += text;
    const QFontMetrics metrics = fontMetrics();
    const int slack = ScaledPixels(kInkSlack);
    const QRect ink(TwipsToPixels(x_) - slack, TwipsToPixels(y_) - slack,
                    metrics.horizontalAdvance(text) + 2 * slack, metrics.height() + 2 * slack);
    MarkDirty(ink);
    return width;
}

void DrawingArea::MarkDirty(const QRect& pixels) {
    // Clipped, so that a paint of the whole area is seen to have covered it.
    dirty_ |= pixels & rect();
    // Printed text shows when the event loop next runs, unless Refresh shows it first; a
    // plain update() could not be cancelled by Refresh and would paint the same cells twice.
    if (paintQueued_) return;
    paintQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintQueued_ = false;
            if (!dirty_.isEmpty()) update(dirty_);
        },
        Qt::QueuedConnection);
}

void DrawingArea::SetCurrentX(int twips) {
    x_ = twips;
}
void DrawingArea::SetCurrentY(int twips) {
    y_ = twips;
}

int DrawingArea::TextWidth(const std::string& text) const {
    return LayoutMetrics().horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel;
}

int DrawingArea::TextHeight(const std::string&) const {
    return LayoutMetrics().height() * kTwipsPerPixel;
}

int DrawingArea::ScaleWidth() const {
    const QVariant placed = property("twipWidth");
    return placed.isValid() ? placed.toInt() : PixelsToTwips(width());
}

void DrawingArea::Refresh() {
    // repaint, not update: the caller may block next, and only a repaint is seen then (a
    // batch paints it before its caller goes on).
    if (!dirty_.isEmpty()) RepaintSoon(*this, dirty_);
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    if (area.contains(dirty_)) dirty_ = QRect();
    QPainter painter(this);
    painter.fillRect(area, back_);
    painter.setPen(text_);
    const QFontMetrics metrics = fontMetrics();
    const int ascent = metrics.ascent();
    // A drill line is a run per echoed character: a key press paints a cell or two, not the
    // whole line. The slack covers ink past the advance and the scaled font's rounding.
    const int slack = metrics.height();
    for (const Run& run : runs_) {
        const int top = TwipsToPixels(run.y);
        if (top > area.bottom() || top + metrics.height() < area.top()) continue;
        const int left = TwipsToPixels(run.x) - slack;
        const int right = TwipsToPixels(run.x + run.width) + slack;
        if (left > area.right() || right < area.left()) continue;
        painter.drawText(QPointF(TwipsToExactPixels(run.x), TwipsToExactPixels(run.y) + ascent),
                         run.text);
    }
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    // A key that a focused child control ignored comes up to us too; it is not ours. The
    // window's own focus widget is asked, not the application's, so a key sent while the
    // window is not the active one still counts.
    const QWidget* focus = window()->focusWidget();
    if (focus != nullptr && focus != this && isAncestorOf(focus)) {
        event->ignore();
        return;
    }
    const int code = CharacterCode(*event);
    if (code == 0) {
        event->ignore();
        return;
    }
    event->accept();
    if (onKeyPress) onKeyPress(code);
}

}  // namespace platform
