/*
 * Shows a text that can be selected and copied but not typed into, using one QTextLayout per line
 * of the text. Whatever moves the lines (text, font, style, size or scale) goes through
 * Invalidate, which only marks the layout as stale; Laid rebuilds it when a paint or a hit test
 * next needs it. The selection is a pair of offsets into the whole text, in either order, which
 * SelectionStart and SelectionEnd sort. Mouse and keyboard handlers set the pair, and paintEvent
 * and CopySelection read it.
 */
#include "platform/fixed_text_box.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/screen_scale.h"

namespace platform {

namespace {

constexpr int kTextMargin = 4;  // layout pixels, as the text box's document has around it

// The line breaks a plain text box knows: each starts a new paragraph.
QString WithPlainLineEnds(QString text) {
    // The pair goes first; otherwise the CR of a CR LF would become a line end of its own and
    // "a\r\nb" would show an empty line in the middle.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar end : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(end, QLatin1Char('\n'));
    return text;
}

bool InWord(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

}  // namespace

FixedTextBox::FixedTextBox(QWidget* parent, const FixedTextLook& look)
    : QFrame(parent), centred_(look.centred) {
    UseAccessibleControls();
    // The frame a text box has, so the style draws the same edge around the same inside.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    SetLayoutFont(*this, look.font);
    // The colours are kept only in the palette, and paintEvent takes them from there.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(look.back.r, look.back.g, look.back.b));
    colours.setColor(QPalette::Text, QColor(look.text.r, look.text.g, look.text.b));
    setPalette(colours);
    setCursor(Qt::IBeamCursor);
    // Gives margin_ its scaled value, which the first layout needs for its width and positions.
    FollowScreenScale();
}

FixedTextBox::~FixedTextBox() = default;

void FixedTextBox::SetText(const std::string& text) {
    text_ = WithPlainLineEnds(QString::fromStdString(text));
    // Offsets of the old text could lie past the end of the new one.
    anchor_ = position_ = 0;
    Invalidate();
}

QString FixedTextBox::text() const {
    // As a plain text box gives its text back: a no-break space reads as a space.
    QString plain = text_;
    // One character for one, so offsets into text_ also fit this copy; CopySelection counts on
    // that.
    plain.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    return plain;
}

void FixedTextBox::FollowScreenScale() {
    margin_ = ScaledPixels(kTextMargin);
    Invalidate();
}

int FixedTextBox::SelectionStart() const {
    return std::min(anchor_, position_);
}
int FixedTextBox::SelectionEnd() const {
    return std::max(anchor_, position_);
}

// Out-of-range offsets are clamped: (-3, 99) on ten characters selects 0 to 10. The layout stays
// valid, since the highlight is only added when drawing.
void FixedTextBox::Select(int start, int end) {
    const int length = static_cast<int>(text_.size());
    anchor_ = std::clamp(start, 0, length);
    position_ = std::clamp(end, 0, length);
    update();
}

void FixedTextBox::Invalidate() {
    laidOut_ = false;
    update();
}

// Laid out as a text box's document lays out plain text: one paragraph per line of the text,
// the first at the margin, each line as far below the last as its height rounded up.
const std::vector<FixedTextBox::Paragraph>& FixedTextBox::Laid() const {
    // The cache is filled even from const callers, so a hit test before the first paint finds its
    // rows.
    if (laidOut_) return paragraphs_;
    paragraphs_.clear();
    QTextOption option(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal width = contentsRect().width() - 2 * margin_;
    qreal y = margin_;
    int start = 0;
    // The split keeps empty lines, and an empty text still gives one paragraph, so the list is
    // never empty once laid out.
    for (const QString& line : text_.split(QLatin1Char('\n'))) {
        Paragraph paragraph{std::make_unique<QTextLayout>(line, font()), start};
        QTextLayout& layout = *paragraph.layout;
        layout.setTextOption(option);
        layout.setCacheEnabled(true);  // shaped once here, not again at every paint
        // Counted from the corner of the contents rectangle, not of the widget: painting adds that
        // corner and the hit tests take it off or add it back.
        layout.setPosition(QPointF(margin_, y));
        layout.beginLayout();
        qreal next = 0;
        qreal bottom = 0;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLeadingIncluded(true);
            row.setLineWidth(width);
            row.setPosition(QPointF(0, next));
            bottom = next + row.height();
            // Rows start on whole pixels below the paragraph's top: with ascent 11.2, descent 3.1
            // and leading 0.5, the second row is at 15 and the third at 30.
            next += std::ceil(row.ascent() + row.descent() + row.leading());
        }
        layout.endLayout();
        // Takes the lower of the two ends, so the next paragraph cannot start inside the last row.
        y += std::max(next, bottom);
        // One more for the line break that the split removed: in "ab\ncd" the paragraphs start at
        // 0 and 3.
        start += static_cast<int>(line.size()) + 1;
        paragraphs_.push_back(std::move(paragraph));
    }
    laidOut_ = true;
    return paragraphs_;
}

void FixedTextBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the frame
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, palette().brush(QPalette::Base));
    // Text too long for the box is cut at the frame's inner edge instead of being drawn over it.
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setPen(palette().color(QPalette::Text));
    const int from = SelectionStart();
    const int to = SelectionEnd();
    for (const Paragraph& paragraph : Laid()) {
        QList<QTextLayout::FormatRange> selected;
        const int length = static_cast<int>(paragraph.layout->text().size());
        // The selection cut to this paragraph, in its own offsets. With "ab\ncd" and 1 to 4
        // selected, the first paragraph gets 1 to 2 ("b") and the second 0 to 1 ("c"). A paragraph
        // outside the selection ends up with last not above first and gets no highlight.
        const int first = std::max(from, paragraph.start) - paragraph.start;
        const int last = std::min(to, paragraph.start + length) - paragraph.start;
        if (last > first) {
            QTextLayout::FormatRange range;
            range.start = first;
            range.length = last - first;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selected.append(range);
        }
        paragraph.layout->draw(&painter, inside.topLeft(), selected);
    }
}

void FixedTextBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The wrap width comes from the contents rectangle, so a new size can break the lines
    // elsewhere.
    Invalidate();
}

void FixedTextBox::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // A new font or style (a new frame width) moves every line.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Invalidate();
}

// The character offset nearest the point, in the whole text.
int FixedTextBox::OffsetNear(const QPoint& point) const {
    const QPointF at = QPointF(point - contentsRect().topLeft());
    const std::vector<Paragraph>& laid = Laid();
    for (const Paragraph& paragraph : laid) {
        const QTextLayout& layout = *paragraph.layout;
        const qreal top = layout.position().y();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            const bool last = &paragraph == &laid.back() && i == layout.lineCount() - 1;
            // Only the lower edge is tested: a point above the text falls to the first row, and
            // one below it to the last.
            if (at.y() >= top + row.y() + row.height() && !last) continue;
            return paragraph.start + row.xToCursor(at.x() - layout.position().x());
        }
    }
    return static_cast<int>(text_.size());
}

int FixedTextBox::OffsetAt(const QPoint& point) const {
    const int offset = OffsetNear(point);
    // OffsetNear gives the nearest gap between characters, so a point on the right half of
    // character 4 gives 5. Both are tried, and -1 is left for points on no character, as in the
    // margin.
    for (int candidate : {offset, offset - 1}) {
        if (candidate >= 0 && CharacterRect(candidate).contains(point)) return candidate;
    }
    return -1;
}

QRect FixedTextBox::CharacterRect(int offset) const {
    for (const Paragraph& paragraph : Laid()) {
        const QTextLayout& layout = *paragraph.layout;
        const int inParagraph = offset - paragraph.start;
        // A line break belongs to no paragraph, so its offset, like one outside the text, ends in
        // an empty rectangle.
        if (inParagraph < 0 || inParagraph >= layout.text().size()) continue;
        const QTextLine row = layout.lineForTextPosition(inParagraph);
        if (!row.isValid()) return {};
        const qreal left = row.cursorToX(inParagraph);
        const qreal right = row.cursorToX(inParagraph + 1);
        const QPointF origin = layout.position() + QPointF(contentsRect().topLeft());
        // In right-to-left text the character's start lies to the right of its end, hence the
        // smaller x and the absolute width.
        return QRectF(origin.x() + std::min(left, right), origin.y() + row.y(),
                      std::abs(right - left), row.height())
            .toAlignedRect();
    }
    return {};
}

void FixedTextBox::SelectWordAt(int offset) {
    // Grows both ways from the offset: in "play C_4 now" offset 6 selects 5 to 8, "C_4". With no
    // word character on either side the selection is empty.
    int start = std::clamp(offset, 0, static_cast<int>(text_.size()));
    int end = start;
    while (start > 0 && InWord(text_[start - 1])) --start;
    while (end < text_.size() && InWord(text_[end])) ++end;
    Select(start, end);
}

void FixedTextBox::CopySelection(bool toSelectionBuffer) const {
    // Returns before the clipboard is touched, so a click that selects nothing does not wipe what
    // was copied earlier.
    if (SelectionStart() == SelectionEnd()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (toSelectionBuffer && !clipboard->supportsSelection()) return;
    QString chosen = text().mid(SelectionStart(), SelectionEnd() - SelectionStart());
    clipboard->setText(chosen, toSelectionBuffer ? QClipboard::Selection : QClipboard::Clipboard);
}

void FixedTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    const int offset = OffsetNear(event->position().toPoint());
    position_ = offset;
    // With Shift held the anchor stays, so the click extends the selection from where it began.
    if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = offset;
    selecting_ = true;
    update();
}

void FixedTextBox::mouseMoveEvent(QMouseEvent* event) {
    // Set only between a left press and its release; other moves are left to the frame.
    if (!selecting_) return QFrame::mouseMoveEvent(event);
    position_ = OffsetNear(event->position().toPoint());
    update();
}

void FixedTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!selecting_ || event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
    selecting_ = false;
    CopySelection(true);
}

void FixedTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mouseDoubleClickEvent(event);
    // The second press of a double click arrives here and not in mousePressEvent, so selecting_
    // stays false and moving on does not change the chosen word.
    SelectWordAt(OffsetNear(event->position().toPoint()));
    CopySelection(true);
}

void FixedTextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        CopySelection(false);
        return event->accept();
    }
    if (event == QKeySequence::SelectAll) {
        Select(0, static_cast<int>(text_.size()));
        // Selecting by key fills the selection buffer as selecting by mouse does; the ordinary
        // clipboard changes only on Copy.
        CopySelection(true);
        return event->accept();
    }
    // Nothing is typed here: the key goes on to the window, as a read-only box lets it.
    event->ignore();
}

}  // namespace platform
