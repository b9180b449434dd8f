/*
 * Checks the number that a key press is turned into for the program: the code of the first
 * character in the event's text, or 0 when the key types nothing. Return and keypad Enter are the
 * exception and give 13 whatever text they carry, even a line feed (10) or none.
 */
#include "platform/key_text.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

TEST(CharacterCode, IsTheFirstCharacterOfTheEventText) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
    };
    const Case cases[] = {
        {"lower-case letter", Qt::Key_A, Qt::NoModifier, "a", 97},
        {"upper-case letter with Shift", Qt::Key_A, Qt::ShiftModifier, "A", 65},
        {"shifted symbol", Qt::Key_Exclam, Qt::ShiftModifier, "!", 33},
        {"space", Qt::Key_Space, Qt::NoModifier, " ", 32},
        {"letter beyond ASCII", Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 0xE9},
        {"Return with its usual text", Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {"Return with no text", Qt::Key_Return, Qt::NoModifier, "", 13},
        {"keypad Enter sending a line feed", Qt::Key_Enter, Qt::KeypadModifier, "\n", 13},
        {"Shift on its own", Qt::Key_Shift, Qt::ShiftModifier, "", 0},
        {"arrow key", Qt::Key_Left, Qt::NoModifier, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event is built by hand, so text and key can be paired in ways that one keyboard or
        // platform would not produce.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(platform::CharacterCode(event), c.code);
    }
}

}  // namespace
