// The check box. Its click handler runs whenever its ticked state changes, by a click or from
// code (SetTicked), exactly once per change; a handler may tick the box again from inside
// itself, which runs the handler once more.
#pragma once

#include <QCheckBox>
#include <QString>
#include <functional>
#include <string>

#include "platform/geometry.h"

namespace platform {

struct CheckBoxLook {
    std::string caption;
    Colour back = colours::kLightGrey;
    Colour text = colours::kBlack;
    FontSpec font;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
  public:
    CheckBox(QWidget* parent, const CheckBoxLook& look);
    void SetTicked(bool ticked);
    bool IsTicked() const { return isChecked(); }
    QString caption() const { return text(); }

    std::function<void()> onClick;
};

}  // namespace platform
