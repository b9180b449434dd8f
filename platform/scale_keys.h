// The keys a parent sizes the windows with: Ctrl+plus, Ctrl+minus, Ctrl+0, F11 and Escape.
// They are taken before any control of the program's windows sees them, so they never reach
// the typing handler or a text box, and are handed to the program as a ScaleKey. Other
// windows (a message box, the help viewer) keep their keys.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;

namespace platform {

enum class ScaleKey { kNone, kLarger, kSmaller, kFit, kFullScreen, kLeaveFullScreen };

ScaleKey ScaleKeyOf(const QKeyEvent& event);

// Watches the application's key presses while it lives.
class ScaleKeyWatch : public QObject {
    Q_OBJECT
  public:
    explicit ScaleKeyWatch(std::function<void(ScaleKey)> onKey);
    ~ScaleKeyWatch() override;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    std::function<void(ScaleKey)> onKey_;
};

}  // namespace platform
