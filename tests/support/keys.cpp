/*
 * Translates a character code into the key, text and modifiers of a Qt key event. The immediate
 * senders share one path through QTest, while PostKey builds its events itself and queues them.
 * Both take their values from the same three functions, so a character looks alike either way.
 */
#include "tests/support/keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <string_view>

#include "platform/vocabulary.h"

namespace {

// Each pair is a shifted symbol and the character its key types without Shift.
constexpr std::string_view kShiftedPairs = "~`!1@2#3$4%5^6&7*8(9)0_-+={[}]|\\:;\"'<,>.?/";

void Send(QTest::KeyAction action, QWidget* control, int code) {
    if (control == nullptr) return;
    QTest::sendKeyEvent(action, control, KeyFor(code), TextFor(code), ModifiersFor(code));
}

}  // namespace

bool NeedsShift(int code) {
    if (code >= 'A' && code <= 'Z') return true;
    // Steps by two to compare with shifted symbols only: '!' at 2 matches, while its partner '1'
    // at 3 is passed over.
    for (std::size_t at = 0; at < kShiftedPairs.size(); at += 2) {
        if (kShiftedPairs[at] == code) return true;
    }
    return false;
}

int Unshifted(int code) {
    if (code >= 'A' && code <= 'Z') return code + ('a' - 'A');
    for (std::size_t at = 0; at < kShiftedPairs.size(); at += 2) {
        // The partner follows its symbol: '@' at 4 gives '2' at 5.
        if (kShiftedPairs[at] == code) return kShiftedPairs[at + 1];
    }
    return code;
}

Qt::Key KeyFor(int code) {
    switch (code) {
        case key::kEnter:
            return Qt::Key_Return;
        case '\b':
            return Qt::Key_Backspace;
        case '\t':
            return Qt::Key_Tab;
        case 27:
            return Qt::Key_Escape;
        default:
            break;
    }
    // Qt numbers letter keys by their capitals, so 'c' becomes Key_A + 2, Key_C. 'C' itself
    // reaches the same key through the next test.
    if (code >= 'a' && code <= 'z') return static_cast<Qt::Key>(Qt::Key_A + (code - 'a'));
    // Qt's codes for the other keys of a US keyboard are their characters' own codes.
    if (code >= key::kSpace && code < 127) return static_cast<Qt::Key>(code);
    return Qt::Key_unknown;
}

QString TextFor(int code) {
    return code == key::kEnter ? QStringLiteral("\r") : QString(QChar(code));
}

Qt::KeyboardModifiers ModifiersFor(int code) {
    return NeedsShift(code) ? Qt::ShiftModifier : Qt::NoModifier;
}

void PressKey(QWidget* control, int code) {
    Send(QTest::Click, control, code);
}

void KeyDown(QWidget* control, int code) {
    Send(QTest::Press, control, code);
}

void KeyUp(QWidget* control, int code) {
    Send(QTest::Release, control, code);
}

void PostKey(QWidget* control, int code) {
    if (control == nullptr) return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // The event queue takes ownership and deletes each event, so they must come from new. The
        // press is posted first and so arrives before the release.
        QCoreApplication::postEvent(
            control, new QKeyEvent(type, KeyFor(code), ModifiersFor(code), TextFor(code)));
    }
}
