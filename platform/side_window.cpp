#include "platform/side_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/screen_scale.h"
#include "platform/window.h"

namespace platform {

namespace {

constexpr const char* kSideWindow = "plinketySideWindow";
constexpr const char* kScale = "sideWindowScale";
constexpr const char* kPointsAtOne = "sideFontPointsAtOne";
constexpr const char* kMarginsAtOne = "sideMarginsAtOne";
constexpr const char* kSpacingAtOne = "sideSpacingAtOne";

struct SideWindow {
    QPointer<QWidget> window;
    SideWindowLook look;
};

std::vector<SideWindow>& SideWindows() {
    static std::vector<SideWindow> windows;
    return windows;
}

SideWindow* Find(const QWidget& window) {
    for (SideWindow& side : SideWindows()) {
        if (side.window == &window) return &side;
    }
    return nullptr;
}

int Scaled(int atOne, double scale) {
    return static_cast<int>(std::lround(atOne * scale));
}

// A control's font as it is first seen is its size at scale 1.
void ScaleFont(QWidget& control, double scale) {
    const bool text = qobject_cast<QLabel*>(&control) != nullptr ||
                      qobject_cast<QAbstractButton*>(&control) != nullptr ||
                      qobject_cast<QTextEdit*>(&control) != nullptr;
    if (!text) return;
    if (!control.property(kPointsAtOne).isValid()) {
        const double points = control.font().pointSizeF();
        if (points <= 0) return;  // a font set in pixels is the control's own business
        control.setProperty(kPointsAtOne, points);
    }
    QFont font = control.font();
    const double wanted = control.property(kPointsAtOne).toDouble() * scale;
    if (font.pointSizeF() == wanted) return;
    font.setPointSizeF(wanted);
    control.setFont(font);
}

void ScaleLayout(QLayout& layout, double scale) {
    if (!layout.property(kMarginsAtOne).isValid()) {
        const QMargins m = layout.contentsMargins();
        layout.setProperty(kMarginsAtOne, QVariant::fromValue(QList<int>{m.left(), m.top(),
                                                                         m.right(), m.bottom()}));
        layout.setProperty(kSpacingAtOne, layout.spacing());
    }
    const QList<int> m = layout.property(kMarginsAtOne).value<QList<int>>();
    layout.setContentsMargins(Scaled(m[0], scale), Scaled(m[1], scale), Scaled(m[2], scale),
                              Scaled(m[3], scale));
    const int spacing = layout.property(kSpacingAtOne).toInt();
    if (spacing >= 0) layout.setSpacing(Scaled(spacing, scale));
}

void ApplyScale(SideWindow& side, double scale) {
    QWidget& window = *side.window;
    window.setProperty(kScale, scale);
    for (QWidget* control : window.findChildren<QWidget*>()) ScaleFont(*control, scale);
    for (QLayout* layout : window.findChildren<QLayout*>()) ScaleLayout(*layout, scale);
    if (side.look.rescaled) side.look.rescaled();
    // Every part and layout, not only the window's: the sizes a layout holds of a part with a
    // layout of its own stay old until told, and would be told only by the event loop.
    for (QWidget* part : window.findChildren<QWidget*>()) part->updateGeometry();
    for (QLayout* layout : window.findChildren<QLayout*>()) layout->invalidate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window.layout()) layout->activate();
}

QSize Room(const QWidget& window) {
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    return WorkArea(window).size() - frameExtra;
}

// The size it asks for at its scale: its own, or its layout's with every label's lines.
QSize WantedSize(const SideWindow& side) {
    const double scale = SideWindowScale(*side.window);
    const QSize atOne = side.look.atOne;
    if (!atOne.isEmpty()) return {Scaled(atOne.width(), scale), Scaled(atOne.height(), scale)};
    QSize hint = side.window->sizeHint();
    if (const QLayout* layout = side.window->layout(); layout && layout->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), layout->totalHeightForWidth(hint.width())));
    return hint;
}

bool FitsAtLeast(const SideWindow& side, QSize room) {
    const QLayout* layout = side.window->layout();
    if (layout == nullptr) return true;
    const QSize least = layout->totalMinimumSize();
    const int width = std::min(room.width(), WantedSize(side).width());
    const int height =
        layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width) : least.height();
    return least.width() <= room.width() && height <= room.height();
}

// The program's scale, or the largest quarter step below it at which the window's content
// still fits the work area: a 4K scale on a small screen must not push it off the screen.
void ScaleToFit(SideWindow& side) {
    const QSize room = Room(*side.window);
    double scale = ScreenScale();
    for (ApplyScale(side, scale); scale > kSmallestScale && !FitsAtLeast(side, room);) {
        scale = std::max(kSmallestScale, scale - kScaleStep);
        ApplyScale(side, scale);
    }
    // The layout sets no size of its own (a trial scale would have grown the window): the
    // least it needs, within the room, is set here.
    if (const QLayout* layout = side.window->layout())
        side.window->setMinimumSize(layout->totalMinimumSize().boundedTo(room));
}

// The window's frame within the work area: no larger, and moved inside it.
void FitAround(QWidget& window, QSize wanted, QPoint centre) {
    const QRect work = WorkArea(window);
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    const QSize size = wanted.boundedTo(Room(window));
    window.resize(size);
    QRect frame(QPoint(), window.size() + frameExtra);
    frame.moveCenter(centre);
    frame.moveLeft(std::clamp(frame.left(), work.left(), work.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), work.top(), work.bottom() + 1 - frame.height()));
    window.move(frame.topLeft());
}

QPoint OpeningCentre(const SideWindow& side) {
    const QWidget* over = side.look.over;
    if (over != nullptr && over->isVisible()) return over->frameGeometry().center();
    return WorkArea(*side.window).center();
}

}  // namespace

void MakeSideWindow(QWidget& window, SideWindowLook look) {
    window.setProperty(kSideWindow, true);
    if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, [&window] { window.close(); });
    auto& windows = SideWindows();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](const SideWindow& side) { return side.window.isNull(); }),
                  windows.end());
    windows.push_back({&window, std::move(look)});
    // Its sizes at scale 1 are read first: margins and spacing left to the style come from
    // the scaled style, which asks the window's scale.
    ApplyScale(windows.back(), kSmallestScale);
    ApplyScale(windows.back(), ScreenScale());
}

void OpenSideWindow(QWidget& window) {
    if (SideWindow* side = Find(window); side != nullptr && !window.isVisible()) {
        ScaleToFit(*side);
        FitAround(window, WantedSize(*side), OpeningCentre(*side));
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void FollowScaleInSideWindows() {
    for (SideWindow& side : SideWindows()) {
        if (side.window.isNull()) continue;
        const QPoint centre = side.window->frameGeometry().center();
        ScaleToFit(side);
        FitAround(*side.window, WantedSize(side), centre);
    }
}

bool InSideWindow(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window != nullptr && window->property(kSideWindow).toBool();
}

double SideWindowScale(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QVariant scale = window != nullptr ? window->property(kScale) : QVariant();
    return scale.isValid() ? scale.toDouble() : ScreenScale();
}

double PaintScale(const QWidget& picture, QSize atOne) {
    const double scale = SideWindowScale(picture);
    if (atOne.isEmpty()) return scale;
    const double fits = std::min(static_cast<double>(picture.width()) / atOne.width(),
                                 static_cast<double>(picture.height()) / atOne.height());
    return std::max(kSmallestScale, std::min(scale, fits));
}

}  // namespace platform
