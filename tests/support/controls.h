// Finding and driving the program's controls by their layout names, as an acceptance test
// would: real key presses and clicks through Qt's test events.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

// The control named `name` inside `window`; fails the test when there is none.
QWidget* Find(QWidget* window, const std::string& name);

void Click(QWidget* control);
void Type(QWidget* control, const std::string& text);  // one key event per character
void TypeEnter(QWidget* control);

// Shown on the screen: its own flag and every container's.
bool Seen(QWidget* control);

QString Caption(QWidget* control);
QString Printed(QWidget* control);  // printedText of a drawing area
int TwipProperty(QWidget* control, const char* name);
