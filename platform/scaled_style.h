// The Fusion style with its sizes at the screen scale inside the program's own windows: the
// check box's square, the gap beside it, a scroll bar's width and the frames of fields grow
// with everything else, there, in the side windows (the help, the progress window) and in a
// message box over them. Other windows (a box with no owner, a file dialog) keep Qt's sizes.
#pragma once

#include <QProxyStyle>

namespace platform {

class ScaledStyle : public QProxyStyle {
    Q_OBJECT
  public:
    ScaledStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// The application's style for the current screen scale: Qt's own Fusion at scale 1, so a run
// that is never made larger looks, and names its style, exactly as before; the scaled proxy
// at any other scale. Set only when that changes, as a second set repolishes every widget.
void UseStyleForScreenScale();

}  // namespace platform
