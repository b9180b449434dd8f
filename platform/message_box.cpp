#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

namespace platform {

void ShowMessage(QWidget* owner, const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, owner);
    // A file name holding "<" must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace platform
