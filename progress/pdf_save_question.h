// What is asked when the report is saved as a PDF: where, and whose progress it is. Both in one
// file dialog, Qt's own on every desktop so the child's name can stand in a row of it below the
// file name, filled in with the account's full name; Return in either box saves. It writes
// nothing itself.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace progress {

// Longer than any child's name; the page elides whatever of it does not fit its line.
inline constexpr int kLongestChildName = 80;

struct PdfSaveAnswer {
    QString path;
    QString childName;  // cleaned: one line of printable text, possibly empty
};

// Opens the dialog modally over `owner`; nothing when it is cancelled.
std::optional<PdfSaveAnswer> AskWhereToSavePdf(QWidget* owner, const QString& suggestedPath,
                                               const QString& suggestedName);

// A name as one line of text: control characters dropped, line breaks and other spaces one
// space, trimmed, at most kLongestChildName characters (never half of one).
QString CleanChildName(const QString& typed);

// What the window says once the report is saved, naming the whole path.
QString SavedWords(const QString& path);

}  // namespace progress
