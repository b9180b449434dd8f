#include "platform/key_text.h"

#include <QKeyEvent>

namespace platform {

int CharacterCode(const QKeyEvent& event) {
    // Keyboards disagree on the text of Return and keypad Enter ("\r", "\n", or none); the
    // program knows both as 13.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 13;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    return text.front().unicode();
}

}  // namespace platform
