#include "tests/screens/screen_session.h"

#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "platform/fonts.h"

ScreenSession::ScreenSession(int width, int height) : server_(width, height) {
    if (!server_.Running()) return;
    setenv("DISPLAY", server_.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The desktop's own scaling stays off, as on a plain 96 dpi screen.
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    platform::RegisterFontSubstitutions();
}

ScreenSession::~ScreenSession() {
    app_.reset();
}

QRect ScreenSession::WorkArea() const {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool WaitUntilShown(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window, 5000)) return false;
    QTest::qWait(50);  // the server's answer to the last move
    return true;
}
