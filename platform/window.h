// A top-level window with a fixed border: its client area is exactly the layout's outer size,
// so every control is fully visible. The window's own key press stands for "no control has
// the focus" and fires only then; a close by the window manager is reported to onClose.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/geometry.h"

namespace platform {

struct WindowLook {
    std::string title;
    int width = 0;  // twips
    int height = 0;
    Colour back = colours::kLightGrey;
    std::string icon;  // SVG resource path, or empty
};

class Window : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor)
  public:
    explicit Window(const WindowLook& look);

    int OuterWidth() const { return width_; }  // twips
    int OuterHeight() const { return height_; }
    void MoveTo(int left, int top);  // twips on the screen
    void BringToFront();
    QColor backColor() const { return back_; }

    std::function<void(int code)> onKeyPress;
    std::function<void()> onClose;  // the window manager's close box; the window is not closed

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    int width_;
    int height_;
    QColor back_;
};

int ScreenWidth();  // twips
int ScreenHeight();

// Ends the event loop with this status; the caller hides its windows first.
void EndEventLoop(int status);

}  // namespace platform
