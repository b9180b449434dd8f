// What a child sees on the main window, read from its controls' own properties: where a key
// press goes, the display's text, the lit keys, the space bar and the row arrow. Given the
// window, so every harness and story reads the screen the same way.
#pragma once

#include <QString>
#include <QWidget>
#include <set>

QWidget* FocusedIn(QWidget* window);  // the focused control, else the window itself
QString DisplayOn(QWidget* window);   // every piece printed on picDisplay since its last clear
bool KeyLitOn(QWidget* window, int index);  // cmdKey(index) has a yellow caption
std::set<int> LitKeysOn(QWidget* window);   // every such cmdKey
bool SpaceLitOn(QWidget* window);
bool ArrowSeenOn(QWidget* window);
int ArrowTopOn(QWidget* window);  // twipTop of imgArrow
