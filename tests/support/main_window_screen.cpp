#include "tests/support/main_window_screen.h"

#include <QColor>
#include <QVariant>
#include <string>

#include "tests/support/controls.h"

namespace {

const QColor kLitColour{255, 255, 0};

bool Yellow(const QWidget* control, const char* property) {
    return control != nullptr && control->property(property).value<QColor>() == kLitColour;
}

}  // namespace

QWidget* FocusedIn(QWidget* window) {
    QWidget* focused = window->focusWidget();
    return focused != nullptr ? focused : window;
}

QString DisplayOn(QWidget* window) {
    return Printed(Find(window, "picDisplay"));
}

bool KeyLitOn(QWidget* window, int index) {
    return Yellow(Find(window, "cmdKey(" + std::to_string(index) + ")"), "captionColor");
}

std::set<int> LitKeysOn(QWidget* window) {
    std::set<int> lit;
    for (int index = 52; index <= 99; ++index) {
        if (KeyLitOn(window, index)) lit.insert(index);
    }
    return lit;
}

bool SpaceLitOn(QWidget* window) {
    return Yellow(Find(window, "pnlSpace"), "backColor");
}

bool ArrowSeenOn(QWidget* window) {
    return Seen(Find(window, "imgArrow"));
}

int ArrowTopOn(QWidget* window) {
    return TwipProperty(Find(window, "imgArrow"), "twipTop");
}
