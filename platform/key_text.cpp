#include "platform/key_text.h"

#include <QKeyEvent>

#include "platform/vocabulary.h"

namespace platform {

int CharacterCode(const QKeyEvent& event) {
    // Keyboards disagree on the text of Return and keypad Enter ("\r", "\n", or none); the
    // program knows both as Enter.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return key::kEnter;
    const QString text = event.text();
    if (text.isEmpty()) return key::kNone;
    return text.front().unicode();
}

}  // namespace platform
