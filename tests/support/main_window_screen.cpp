/*
 * Reads the main window's state by finding controls by name and checking their properties. Single
 * lookups go through Find, which reports a missing control, and then give an empty, false or zero
 * answer.
 */
#include "tests/support/main_window_screen.h"

#include <QColor>
#include <QVariant>
#include <string>

#include "keyboard/keyboard_description.h"
#include "tests/support/controls.h"
#include "tests/support/harness_problem.h"

namespace {

const QColor kLitColour{255, 255, 0};

bool Yellow(const QWidget* control, const char* property) {
    // The match is exact. An unset property converts to an invalid colour, so it counts as unlit.
    return control != nullptr && control->property(property).value<QColor>() == kLitColour;
}

}  // namespace

QWidget* FocusedIn(QWidget* window) {
    // Names the child that holds the window's focus even while another window is active. The
    // window must not be null.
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
    if (window == nullptr) {
        ReportHarnessProblem("no window to look for the key buttons in");
        return lit;
    }
    // Every key button the window has: a keyboard with more keys numbers on past cmdKey(99).
    for (int index = kFirstKeyButton; index <= kLastKeyButton; ++index) {
        const QString name = QString("cmdKey(%1)").arg(index);
        // Uses findChild directly, so an index without a button is skipped and not reported as
        // Find would do.
        if (Yellow(window->findChild<QWidget*>(name), "captionColor")) lit.insert(index);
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
