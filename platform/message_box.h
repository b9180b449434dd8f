// The modal message box: a text, a title, the exclamation icon and one OK button. It returns
// when the box is closed. Over one of the program's windows its text and margins are drawn at
// their scale; the icon stays Qt's own picture of it.
#pragma once

#include <string>

class QWidget;

namespace platform {

void ShowMessage(QWidget* owner, const std::string& text, const std::string& title);

}  // namespace platform
