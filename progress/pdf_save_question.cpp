/*
 * Asks in one modal file dialog where the report goes and whose name it carries, and returns both
 * without writing anything. The suggested name is cleaned before it fills the box, and the box's
 * text is cleaned again on acceptance. Cancelling, or accepting with no file selected, gives an
 * empty optional.
 */
#include "progress/pdf_save_question.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace progress {

namespace {

// The row "Child's name:" under the dialog's own file name; its box, or nullptr when the
// dialog is not laid out as Qt's own.
QLineEdit* AddNameRow(QFileDialog& dialog, const QString& suggestedName) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (grid == nullptr) return nullptr;
    auto* name = new QLineEdit(CleanChildName(suggestedName), &dialog);
    name->setObjectName("childName");
    name->setMaxLength(kLongestChildName);
    auto* label = new QLabel("&Child's name:", &dialog);
    label->setBuddy(name);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(name, row, 1);
    if (auto* fileName = dialog.findChild<QLineEdit*>("fileNameEdit"))
        QWidget::setTabOrder(fileName, name);
    return name;
}

}  // namespace

QString CleanChildName(const QString& typed) {
    QString name;
    bool space = false;
    int characters = 0;
    for (const char32_t c : typed.toUcs4()) {
        // Tested before the control check because a line break or tab is both, and has to become a
        // space rather than vanish. Leading spaces leave no mark, since the name is still empty.
        if (QChar::isSpace(c)) {
            space = !name.isEmpty();
            continue;
        }
        if (QChar::category(c) == QChar::Other_Control) continue;
        // A waiting space is written only together with the next character, so both must fit: at
        // 79 characters they would make 81, and the name ends there without a trailing space.
        if (characters + (space ? 2 : 1) > kLongestChildName) break;
        if (space) {
            name += ' ';
            ++characters;
        }
        space = false;
        name += QString::fromUcs4(&c, 1);
        ++characters;
    }
    return name;
}

QString SavedWords(const QString& path) {
    return "The report is saved as \"" + path + "\".";
}

std::optional<PdfSaveAnswer> AskWhereToSavePdf(QWidget* owner, const QString& suggestedPath,
                                               const QString& suggestedName) {
    QFileDialog dialog(owner, "Save your progress", suggestedPath, "PDF (*.pdf)");
    // Has to precede AddNameRow, which looks for the grid layout of Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("pdf");
    QLineEdit* name = AddNameRow(dialog, suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return PdfSaveAnswer{dialog.selectedFiles().first(),
                         CleanChildName(name ? name->text() : suggestedName)};
}

}  // namespace progress
