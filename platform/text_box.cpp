#include "platform/text_box.h"

#include <QKeyEvent>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/key_text.h"
#include "platform/screen_scale.h"

namespace platform {

namespace {

constexpr int kTextMargin = 4;  // layout pixels, Qt's own margin of a document

}  // namespace

TextBox::TextBox(QWidget* parent, const TextBoxLook& look) : QTextEdit(parent) {
    setAcceptRichText(false);
    // Tab moves the focus by the tab order, as in every other control, rather than typing a
    // tab into the box.
    setTabChangesFocus(true);
    setReadOnly(look.readOnly);
    SetLayoutFont(*this, look.font);
    if (look.centred) {
        // On the document, not the paragraph, so text set later is centred too.
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        document()->setDefaultTextOption(option);
    }
    FollowScreenScale();
    if (look.verticalScrollBar) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (look.customColours) {
        QPalette colours = palette();
        colours.setColor(QPalette::Base, QColor(look.back.r, look.back.g, look.back.b));
        colours.setColor(QPalette::Text, QColor(look.text.r, look.text.g, look.text.b));
        setPalette(colours);
    }
}

void TextBox::FollowScreenScale() {
    document()->setDocumentMargin(ScaledPixels(kTextMargin));
    PlaceViewport();
}

void TextBox::KeepTextAbove(int twips) {
    textAbove_ = std::max(0, twips);
    PlaceViewport();
    if (textAbove_ == 0) return;
    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    ensureCursorVisible();
}

// The text area ends where the covering control begins: Qt then scrolls within what is seen.
void TextBox::PlaceViewport() {
    const int frame = frameWidth();
    const int above = TwipsToPixels(textAbove_) - frame;
    const int hidden = textAbove_ == 0 ? 0 : std::max(0, height() - frame - above);
    setViewportMargins(0, 0, 0, std::min(hidden, std::max(0, height() - 2 * frame - 1)));
}

void TextBox::SetText(const std::string& text) {
    setPlainText(QString::fromStdString(text));
}

int TextBox::TextLength() const {
    return static_cast<int>(toPlainText().length());
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    int code = CharacterCode(*event);
    if (code != 0 && onKeyPress) {
        onKeyPress(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

}  // namespace platform
