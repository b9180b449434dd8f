// A top-level window with a fixed border: its client area is exactly the layout's outer size,
// so every control is fully visible. The window's own key press stands for "no control has
// the focus" and fires only then; a close by the window manager is reported to onClose.
// When the screen scale changes, FollowScreenScale re-places every control; full screen
// shows the layout centred, with the margin around it in the window's back colour.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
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

    // Every control and font at the current screen scale, the window keeping its centre.
    void FollowScreenScale();
    void SetFullScreen(bool on);  // at the current screen scale
    bool IsFullScreen() const { return fullScreen_; }
    QPoint LayoutOrigin() const { return origin_; }  // where the layout's top-left corner lies

    std::function<void(int code)> onKeyPress;
    std::function<void()> onClose;  // the window manager's close box; the window is not closed

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QSize LayoutSize() const;  // window pixels
    void PlaceControls();

    int width_;
    int height_;
    QColor back_;
    bool fullScreen_ = false;
    QPoint origin_;
    QPoint normalPlace_;  // where the window stood before full screen
};

// The layout origin of the window a control sits in directly; (0, 0) inside containers.
QPoint LayoutOriginOf(const QWidget& control);

// The screen the window is on (the primary screen before it is shown), in Qt's pixels: its
// whole area and the work area that panels leave free.
QRect ScreenArea(const QWidget& window);
QRect WorkArea(const QWidget& window);

int ScreenWidth();  // twips
int ScreenHeight();

// Ends the event loop with this status; the caller hides its windows first.
void EndEventLoop(int status);

}  // namespace platform
