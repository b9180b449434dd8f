#include "platform/check_box.h"

#include <QPalette>

#include "platform/fonts.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent, const CheckBoxLook& look)
    : QCheckBox(QString::fromStdString(look.caption), parent) {
    SetLayoutFont(*this, look.font);
    // A button's background role is Button; the layout's colour is the box's whole face.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(look.back.r, look.back.g, look.back.b));
    colours.setColor(QPalette::WindowText, QColor(look.text.r, look.text.g, look.text.b));
    setPalette(colours);
    // toggled, not clicked: ticking from code must run the handler as a click does, once per
    // change of state.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick) onClick();
    });
}

void CheckBox::SetTicked(bool ticked) {
    setChecked(ticked);
}

}  // namespace platform
