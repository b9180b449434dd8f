#include "tests/lessons/lesson_window.h"

#include <QColor>
#include <QTest>
#include <QVariant>
#include <cstdlib>

#include "app/startup.h"
#include "tests/support/controls.h"

namespace {

constexpr int kHomeKeys[] = {'a', 's', 'd', 'f', 'j', 'k', 'l', ';'};

bool Yellow(const QWidget* control, const char* property) {
    return control != nullptr && control->property(property).value<QColor>() == QColor(255, 255, 0);
}

}  // namespace

void LessonWindow::SetUp() {
    program_ = StartProgram(folder_.path());
    ASSERT_NE(program_, nullptr) << "the program did not start";
    ASSERT_NE(program_->about, nullptr);
    Click(Find(program_->about->frmAbout.get(), "Command1"));
    ASSERT_NE(program_->main, nullptr) << "the About box's OK did not load the main window";
    sounds_.Clear();
}

QWidget* LessonWindow::window() const {
    return program_->main->frmType.get();
}

QWidget* LessonWindow::Control(const std::string& name) const {
    return Find(window(), name);
}

QWidget* LessonWindow::Control(const std::string& group, int index) const {
    return Control(group + "(" + std::to_string(index) + ")");
}

void LessonWindow::ClickControl(const std::string& name) {
    QWidget* control = Control(name);
    ASSERT_TRUE(Seen(control)) << name << " is not on the screen to be clicked";
    Click(control);
}

void LessonWindow::OpenLesson(int index) {
    ClickControl("cmdMenu(0)");
    ClickControl("cmdLearn(" + std::to_string(index) + ")");
}

void LessonWindow::GoToLayoutPage(int page) {
    for (int shown = 1; shown < page; ++shown) Next();
    ASSERT_EQ(w().lesson.lessonPage, page);
}

QWidget* LessonWindow::Focused() const {
    QWidget* focused = window()->focusWidget();
    return focused != nullptr ? focused : window();
}

void LessonWindow::Press(int code) {
    PressInto(Focused(), code);
}

void LessonWindow::PressInto(QWidget* control, int code) {
    if (code == 13) {
        TypeEnter(control);
    } else if (code == 32) {
        QTest::keyClick(control, Qt::Key_Space);
    } else {
        ASSERT_TRUE(code > 32 && code < 127) << "no key types code " << code;
        Type(control, std::string(1, static_cast<char>(code)));
    }
}

void LessonWindow::PressExpected(int times) {
    for (int i = 0; i < times; ++i) Press(w().input.expectedKey);
}

bool LessonWindow::PressUntil(const std::function<bool()>& reached) {
    // A whole row lesson takes well under a thousand presses.
    for (int press = 0; press < 1000; ++press) {
        if (reached()) return true;
        if (Seen(Control("cmdOKPractice"))) {
            Click(Control("cmdOKPractice"));
        } else if (w().input.typingEnabled == 1) {
            Press(w().input.expectedKey);
        } else {
            return false;
        }
    }
    return reached();
}

QString LessonWindow::Display() const {
    return Printed(Control("picDisplay"));
}

int LessonWindow::ArrowTop() const {
    return TwipProperty(Control("imgArrow"), "twipTop");
}

bool LessonWindow::ArrowSeen() const {
    return Seen(Control("imgArrow"));
}

bool LessonWindow::KeyLit(int code) const {
    const KeyTables& keys = program_->main->keys;
    const int row = std::abs(keys.keyPlace(code, 1));
    const int place = std::abs(keys.keyPlace(code, 2));
    return ButtonLit(keys.keyButton(row, place));
}

bool LessonWindow::ButtonLit(int index) const {
    return Yellow(Control("cmdKey", index), "captionColor");
}

bool LessonWindow::SpaceLit() const {
    return Yellow(Control("pnlSpace"), "backColor");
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
