#include "tests/support/controls.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVariant>

QWidget* Find(QWidget* window, const std::string& name) {
    if (window == nullptr) {
        ADD_FAILURE() << "no window to look for " << name << " in";
        return nullptr;
    }
    auto* control = window->findChild<QWidget*>(QString::fromStdString(name));
    if (control == nullptr) ADD_FAILURE() << "no control named " << name;
    return control;
}

void Click(QWidget* control) {
    if (control == nullptr) return;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void Type(QWidget* control, const std::string& text) {
    if (control == nullptr) return;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            TypeEnter(control);
            continue;
        }
        const bool shifted = (c >= 'A' && c <= 'Z') ||
                             std::string("~!@#$%^&*()_+{}|:\"<>?").find(c) != std::string::npos;
        QTest::keyClick(control, c, shifted ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void TypeEnter(QWidget* control) {
    if (control == nullptr) return;
    QTest::keyClick(control, Qt::Key_Return);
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
