// Finding and driving the program's controls by their layout names, as an acceptance test
// would: real key presses and clicks through Qt's test events.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

// The control named `name` inside `window`; reports a problem when there is none.
QWidget* Find(QWidget* window, const std::string& name);

void Click(QWidget* control);
// One key press per character, as the keyboard sends it (tests/support/keys.h); a line break
// is Enter.
void Type(QWidget* control, const std::string& text);
void TypeEnter(QWidget* control);

// Shown on the screen: its own flag and every container's.
bool Seen(QWidget* control);

QString Caption(QWidget* control);
QString Printed(QWidget* control);  // printedText of a drawing area
int TwipProperty(QWidget* control, const char* name);
