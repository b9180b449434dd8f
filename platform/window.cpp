#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QThread>

#include "platform/key_text.h"

namespace platform {

Window::Window(const WindowLook& look)
    : QWidget(nullptr),
      width_(look.width),
      height_(look.height),
      back_(look.back.r, look.back.g, look.back.b) {
    setWindowTitle(QString::fromStdString(look.title));
    setFixedSize(TwipsToPixels(look.width), TwipsToPixels(look.height));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, back_);
    setPalette(colours);
    if (!look.icon.empty()) setWindowIcon(QIcon(QString::fromStdString(look.icon)));
}

void Window::MoveTo(int left, int top) {
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void Window::BringToFront() {
    show();
    raise();
    activateWindow();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Qt hands a key that a focused control ignored on to its parents; the window's own key
    // press means "no control has the focus", so such a key is not the window's.
    const QWidget* focus = focusWidget();
    const bool controlHasFocus = focus != nullptr && focus != this && isAncestorOf(focus);
    const int code = CharacterCode(*event);
    if (controlHasFocus || code == 0) {
        event->ignore();
        return;
    }
    event->accept();
    if (onKeyPress) onKeyPress(code);
}

void Window::closeEvent(QCloseEvent* event) {
    if (!onClose) {
        event->accept();
        return;
    }
    event->ignore();
    onClose();
}

namespace {

QRect PrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

}  // namespace

int ScreenWidth() {
    return PixelsToTwips(PrimaryScreen().width());
}
int ScreenHeight() {
    return PixelsToTwips(PrimaryScreen().height());
}

void EndEventLoop(int status) {
    // With no loop running, QCoreApplication::exit would leave a quit pending that makes the
    // next modal message box return at once; there is no loop to end then.
    if (QThread::currentThread()->loopLevel() == 0) return;
    QCoreApplication::exit(status);
}

}  // namespace platform
