// One test's screen: a private Xvfb of the size asked and a QApplication on it through Qt's
// X11 platform, so the program meets a real screen, its work area and a real window system.
// Destroyed in reverse: the application, then the server.
#pragma once

#include <QApplication>
#include <QRect>
#include <memory>

#include "tests/screens/xvfb_server.h"

class ScreenSession {
  public:
    ScreenSession(int width, int height);
    ~ScreenSession();

    bool Ready() const { return app_ != nullptr; }
    const std::string& Problem() const { return server_.Problem(); }
    QRect WorkArea() const;

  private:
    XvfbServer server_;
    int argc_ = 1;
    char name_[16] = "test_screens";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Waits until the window is shown on the X server and its place has settled.
bool WaitUntilShown(QWidget* window);
