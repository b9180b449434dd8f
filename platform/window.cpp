#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "platform/control.h"
#include "platform/fixed_text_box.h"
#include "platform/fonts.h"
#include "platform/key_text.h"
#include "platform/prerendered_picture.h"
#include "platform/surface.h"
#include "platform/text_box.h"

namespace platform {

namespace {

// An SVG icon's sizes drawn when the program was built, so showing a window neither draws
// an SVG nor decodes a PNG; the SVG itself when there are none.
QIcon WindowIcon(const std::string& path) {
    const QString svg = QString::fromStdString(path);
    QIcon icon;
    for (int size : {16, 32, 64, 128}) {
        const QImage picture = PrerenderedPicture(svg, {size, size});
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon.isNull() ? QIcon(svg) : icon;
}

}  // namespace

Window::Window(const WindowLook& look)
    : QWidget(nullptr),
      width_(look.width),
      height_(look.height),
      back_(look.back.r, look.back.g, look.back.b) {
    setWindowTitle(QString::fromStdString(look.title));
    setFixedSize(LayoutSize());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, back_);
    setPalette(colours);
    if (!look.icon.empty()) setWindowIcon(WindowIcon(look.icon));
}

void Window::MoveTo(int left, int top) {
    move(TwipsToPixels(left), TwipsToPixels(top));
}

QSize Window::LayoutSize() const {
    return {TwipsToPixels(width_), TwipsToPixels(height_)};
}

void Window::FollowScreenScale() {
    const QPoint centre = frameGeometry().center();
    if (!fullScreen_) setFixedSize(LayoutSize());
    PlaceControls();
    if (fullScreen_) return;
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    // Kept on the work area when it fits there, so a larger window does not run off it.
    const QRect work = WorkArea(*this);
    if (frame.width() <= work.width() && frame.height() <= work.height()) {
        frame.moveLeft(std::clamp(frame.left(), work.left(), work.right() + 1 - frame.width()));
        frame.moveTop(std::clamp(frame.top(), work.top(), work.bottom() + 1 - frame.height()));
    }
    move(frame.topLeft());
}

void Window::SetFullScreen(bool on) {
    if (on == fullScreen_) {
        FollowScreenScale();
        return;
    }
    fullScreen_ = on;
    if (on) {
        normalPlace_ = pos();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Set here too, for a desktop without a window manager that would do it.
        setGeometry(ScreenArea(*this));
        showFullScreen();
    } else {
        showNormal();
        setFixedSize(LayoutSize());
        move(normalPlace_);
    }
    FollowScreenScale();
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fullScreen_) PlaceControls();
}

void Window::PlaceControls() {
    const QSize layout = LayoutSize();
    origin_ = fullScreen_ ? QPoint(std::max(0, (width() - layout.width()) / 2),
                                   std::max(0, (height() - layout.height()) / 2))
                          : QPoint();
    for (QWidget* control : findChildren<QWidget*>()) {
        RescaleLayoutFont(*control);
        if (auto* line = qobject_cast<Line*>(control)) {
            line->FollowScreenScale();
        } else if (control->property("twipLeft").isValid()) {
            Place(*control, Placement(*control));
        }
        if (auto* box = qobject_cast<TextBox*>(control)) box->FollowScreenScale();
        if (auto* box = qobject_cast<FixedTextBox*>(control)) box->FollowScreenScale();
    }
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

const QScreen* ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QPoint LayoutOriginOf(const QWidget& control) {
    const auto* window = qobject_cast<const Window*>(control.parentWidget());
    return window != nullptr ? window->LayoutOrigin() : QPoint();
}

QRect ScreenArea(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    return screen != nullptr ? screen->geometry() : QRect();
}

QRect WorkArea(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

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
