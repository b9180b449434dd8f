/*
 * Drives the running program through its named controls and key presses, and reads back which
 * keyboard buttons are lit. PressExpected and PressUntil take each key from the program's own
 * expectedKey, so tests follow a lesson without knowing its targets. The lit-key checks all rest
 * on KeyLit, which turns a character code into a button index through the program's key tables.
 */
#include "tests/lessons/lesson_window.h"

#include <cstdlib>

#include "tests/support/controls.h"
#include "tests/support/keys.h"

namespace {

constexpr int kHomeKeys[] = {'a', 's', 'd', 'f', 'j', 'k', 'l', ';'};

}  // namespace

void LessonWindow::SetUp() {
    ASSERT_TRUE(run_.Started());
    // Drops what was logged during start-up, so a test can compare Sounds() with its own presses
    // alone.
    sounds_.Clear();
}

void LessonWindow::OpenLesson(int index) {
    ClickControl("cmdMenu(0)");
    ClickControl("cmdLearn(" + std::to_string(index) + ")");
}

void LessonWindow::GoToLayoutPage(int page) {
    for (int shown = 1; shown < page; ++shown) Next();
    ASSERT_EQ(w().lesson.lessonPage, page);
}

void LessonWindow::PressInto(QWidget* control, int code) {
    ASSERT_TRUE(code == key::kEnter || (code >= key::kSpace && code < 127))
        << "no key types code " << code;
    PressKey(control, code);
}

void LessonWindow::PressExpected(int times) {
    for (int i = 0; i < times; ++i) Press(w().input.expectedKey);
}

bool LessonWindow::PressUntil(const std::function<bool()>& reached) {
    // A whole row lesson takes well under a thousand presses.
    for (int press = 0; press < 1000; ++press) {
        if (reached()) return true;
        // Asked before typingEnabled, which stays 1 under a Shift message; the other order would
        // type into the message forever.
        if (Seen(Control("cmdOKPractice"))) {
            Click(Control("cmdOKPractice"));
        } else if (w().input.typingEnabled == 1) {
            Press(w().input.expectedKey);
        } else {
            return false;
        }
    }
    // The thousandth press may be the one that gets there.
    return reached();
}

bool LessonWindow::KeyLit(int code) const {
    const KeyTables& keys = run_.w().keys;
    const int row = std::abs(keys.keyPlace(code, 1));
    const int place = std::abs(keys.keyPlace(code, 2));
    return ButtonLit(keys.keyButton(row, place));
}

bool LessonWindow::HomeKeysLit() const {
    for (int code : kHomeKeys) {
        if (!KeyLit(code)) return false;
    }
    return true;
}

bool LessonWindow::HomeKeysUnlit() const {
    for (int code : kHomeKeys) {
        if (KeyLit(code)) return false;
    }
    return true;
}

bool LessonWindow::LessonButtonsEnabled(bool enabled) const {
    for (int i = 0; i <= 4; ++i) {
        const QWidget* button = Control("cmdLearn", i);
        if (button == nullptr || button->isEnabled() != enabled) return false;
    }
    return true;
}
