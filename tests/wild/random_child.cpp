#include "tests/wild/random_child.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "platform/vocabulary.h"
#include "tests/support/controls.h"

namespace {

constexpr int kClicksInHundred = 15;
// Half the keys typed while a key is waited for are that key, so that lessons, targets and
// lines get to their ends and the states behind them are reached too.
constexpr int kExpectedKeysInHundred = 50;
constexpr int kEnterInHundred = 5;
using key::kEnter;
using key::kSpace;

std::string NameOf(const QWidget* control) {
    return control->objectName().toStdString();
}

bool CanBeClicked(const QWidget* control) {
    const QString name = control->objectName();
    return control->isVisible() && control->isEnabled() && !name.isEmpty() &&
           !name.startsWith("qt_") && name != "cmdExit";
}

// Enter on a push button clicks it a moment later, as Qt animates the press. Waiting for that
// click keeps each event's effects within the event, so the run depends on the seed alone.
void WaitForAnimatedClick(QWidget* target) {
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (button == nullptr) return;
    QElapsedTimer waited;
    waited.start();
    while (button->isDown() && waited.elapsed() < 2000) QTest::qWait(5);
}

std::string Describe(int code) {
    if (code == kEnter) return "Enter";
    if (code == kSpace) return "space";
    return std::string("'") + static_cast<char>(code) + "'";
}

}  // namespace

RandomChild::RandomChild(Program& program, std::uint32_t seed) : program_(program), chance_(seed) {}

std::string RandomChild::Act() {
    if (Below(100) < kClicksInHundred) {
        const std::string clicked = ClickSomething();
        if (!clicked.empty()) return clicked;
    }
    return PressKey();
}

// The About box lies in front of the main window while it is shown, so it has the keys then.
QWidget* RandomChild::KeyboardWindow() const {
    QWidget* about = program_.about->frmAbout.get();
    if (about->isVisible() || !program_.main) return about;
    return program_.main->frmType.get();
}

int RandomChild::DrawKey() {
    const MainWindow* w = program_.main.get();
    if (w != nullptr && w->input.typingEnabled == 1 && Below(100) < kExpectedKeysInHundred) {
        const int code = w->input.expectedKey;
        if (code == kEnter || (code >= kSpace && code <= 126)) return code;
    }
    if (Below(100) < kEnterInHundred) return kEnter;
    return kSpace + Below(95);  // 32..126
}

std::string RandomChild::PressKey() {
    QWidget* window = KeyboardWindow();
    QWidget* focus = window->focusWidget();
    QWidget* target = focus != nullptr && focus->isVisible() ? focus : window;
    int code = DrawKey();
    // Enter or the space bar on Exit would end the run.
    if (NameOf(target) == "cmdExit" && (code == kEnter || code == kSpace)) code = 'x';
    const std::string what = "key " + Describe(code) + " into " + NameOf(target);
    if (announce) announce(what);
    if (code == kEnter) {
        TypeEnter(target);
        WaitForAnimatedClick(target);
    } else {
        Type(target, std::string(1, static_cast<char>(code)));
    }
    return what;
}

// Kinds first, so the 48 keys of the on-screen keyboard do not crowd out everything else.
std::vector<std::vector<QWidget*>> RandomChild::ClickableByKind() const {
    std::vector<QWidget*> keys, boxes, buttons;
    auto sort = [&](QWidget* window) {
        if (!window->isVisible()) return;
        for (QWidget* control : window->findChildren<QAbstractButton*>()) {
            if (!CanBeClicked(control)) continue;
            if (control->objectName().startsWith("cmdKey(")) {
                keys.push_back(control);
            } else if (qobject_cast<QCheckBox*>(control) != nullptr) {
                boxes.push_back(control);
            } else {
                buttons.push_back(control);  // push buttons and 3-D buttons alike
            }
        }
    };
    if (program_.main) sort(program_.main->frmType.get());
    sort(program_.about->frmAbout.get());
    std::vector<std::vector<QWidget*>> kinds;
    for (auto* kind : {&keys, &boxes, &buttons}) {
        if (!kind->empty()) kinds.push_back(std::move(*kind));
    }
    return kinds;
}

std::string RandomChild::ClickSomething() {
    const auto kinds = ClickableByKind();
    if (kinds.empty()) return "";
    const auto& kind = kinds[static_cast<std::size_t>(Below(static_cast<int>(kinds.size())))];
    QWidget* control = kind[static_cast<std::size_t>(Below(static_cast<int>(kind.size())))];
    const std::string what = "click on " + NameOf(control);
    if (announce) announce(what);
    Click(control);
    return what;
}
