// The modal message box: a text, a title, the exclamation icon and one OK button. It returns
// when the box is closed.
#pragma once

#include <string>

class QWidget;

namespace platform {

void ShowMessage(QWidget* owner, const std::string& text, const std::string& title);

}  // namespace platform
