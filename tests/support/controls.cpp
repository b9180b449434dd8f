/*
 * Looks controls up by object name, sends them test events and reads their Qt properties. A failed
 * lookup is reported in Find and yields null, which the other functions accept by doing nothing or
 * returning an empty, false or zero value, so calls can be chained.
 */
#include "tests/support/controls.h"

#include <QTest>
#include <QVariant>

#include "platform/vocabulary.h"
#include "tests/support/harness_problem.h"
#include "tests/support/keys.h"

QWidget* Find(QWidget* window, const std::string& name) {
    if (window == nullptr) {
        ReportHarnessProblem("no window to look for " + name + " in");
        return nullptr;
    }
    auto* control = window->findChild<QWidget*>(QString::fromStdString(name));
    if (control == nullptr) ReportHarnessProblem("no control named " + name);
    return control;
}

void Click(QWidget* control) {
    if (control == nullptr) return;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void Type(QWidget* control, const std::string& text) {
    for (char c : text) {
        // A "\r\n" pair presses Enter twice. The cast keeps bytes above 127 from becoming negative
        // codes where char is signed.
        PressKey(control, c == '\r' || c == '\n' ? key::kEnter : static_cast<unsigned char>(c));
    }
}

void TypeEnter(QWidget* control) {
    PressKey(control, key::kEnter);
}

bool Seen(QWidget* control) {
    return control != nullptr && control->isVisible();
}

QString Caption(QWidget* control) {
    return control == nullptr ? QString() : control->property("caption").toString();
}

QString Printed(QWidget* control) {
    return control == nullptr ? QString() : control->property("printedText").toString();
}

int TwipProperty(QWidget* control, const char* name) {
    return control == nullptr ? 0 : control->property(name).toInt();
}
