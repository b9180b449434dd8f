#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

#include "platform/screen_scale.h"
#include "platform/window.h"

namespace platform {

void ShowMessage(QWidget* owner, const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, owner);
    // A file name holding "<" must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    // A box over one of the program's windows has its text at their scale; the style sizes its
    // margins alike (platform/scaled_style).
    if (owner != nullptr && qobject_cast<Window*>(owner->window()) != nullptr) {
        QFont font = box.font();
        font.setPointSizeF(font.pointSizeF() * ScreenScale());
        box.setFont(font);
    }
    box.exec();
}

}  // namespace platform
