// The child's name the PDF's dialog starts with: the account's full name from its passwd
// comment, as the system's own `getent` reports the entry.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "progress/account_name.h"
#include "progress/pdf_save_question.h"

namespace {

using progress::FullNameFromGecos;

TEST(AccountName, IsTheCommentsFirstFieldCleaned) {
    struct Case {
        const char* name;
        const char* gecos;
        const char* login;
        const char* expected;
    };
    // The name is the text before the first comma, with "&" replaced by the login, its first
    // letter made a capital. Spaces and tabs collapse to one space, while a newline is dropped
    // outright. Of a terminal escape just the control byte goes, so its printable rest "[31m"
    // stays in the result.
    const Case cases[] = {
        {"full_name_only", "Ann Lee", "ann", "Ann Lee"},
        {"office_and_phones_dropped", "Ann Lee,Room 12,555 0100,,", "ann", "Ann Lee"},
        {"ampersand_is_the_login", "& Smith", "ann", "Ann Smith"},
        {"spaces_trimmed_and_run_together", "  Ann \t  Lee  ", "ann", "Ann Lee"},
        {"control_characters_dropped", "Ann\n\x1b[31mLee\x7f", "ann", "Ann[31mLee"},
        {"empty_comment", "", "ann", ""},
        {"no_name_before_the_comma", ",Room 12", "ann", ""},
        {"utf8_kept_whole", "Zoë Ødegård", "zoe", "Zoë Ødegård"},
        {"ampersand_with_no_login", "&", "", "&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FullNameFromGecos(c.gecos, c.login), c.expected);
    }
}

// The system's own reader of the entry: the fifth field of `getent passwd <uid>`.
TEST(AccountName, AgreesWithTheSystemsEntry) {
    if (QStandardPaths::findExecutable("getent").isEmpty()) GTEST_SKIP() << "no getent";
    QProcess getent;
    getent.start("getent", {"passwd", QString::number(getuid())});
    // The wait is bounded at ten seconds, so a stalled account lookup fails the test instead of
    // hanging it.
    ASSERT_TRUE(getent.waitForFinished(10'000));
    const QStringList fields = QString::fromUtf8(getent.readAllStandardOutput()).split(':');
    // A passwd entry has seven fields separated by colons. Without an entry getent prints nothing,
    // and splitting an empty string gives a single empty field, so indexing further would run past
    // the list.
    if (fields.size() < 7) {
        EXPECT_EQ(progress::AccountFullName(), "") << "no entry, no name";
        return;
    }
    // Field 4 is the comment and field 0 the login. Both sides clean the text with the same rules,
    // so this compares which entry was read; the cleaning itself is covered by the table above.
    EXPECT_EQ(progress::AccountFullName(),
              FullNameFromGecos(fields[4].toStdString(), fields[0].toStdString()));
}

TEST(ChildName, IsOneLineOfPrintableText) {
    struct Case {
        const char* name;
        QString typed;
        QString expected;
    };
    const QString eighty(progress::kLongestChildName, QChar('x'));
    // It takes two QChars, a surrogate pair, so cutting a string by QChar count could split it.
    const QString clef = QString::fromUcs4(U"\U0001D11E");  // outside the 16-bit plane
    // The limit counts whole characters, not QChars: one "x" short of it plus the clef is one
    // QChar over, yet is kept entire. Unlike the passwd comment's cleaning, a line break here
    // turns into a space, and the one left at the end is trimmed: "Ann\nLee\r\n" gives "Ann Lee".
    const Case cases[] = {
        {"plain", "Ann Lee", "Ann Lee"},
        {"markup_kept_as_text", "<b>Tom</b> & \"Jerry\"", "<b>Tom</b> & \"Jerry\""},
        {"line_breaks_become_spaces", "Ann\nLee\r\n", "Ann Lee"},
        {"separators_are_spaces", QString::fromUtf16(u"Ann\u2028\u2029Lee"), "Ann Lee"},
        {"controls_dropped", QString::fromUtf16(u"An\u0007n\u009b Lee\u0000"), "Ann Lee"},
        {"at_most_the_longest", eighty + "yyy", eighty},
        {"never_half_a_character", QString(progress::kLongestChildName - 1, QChar('x')) + clef,
         QString(progress::kLongestChildName - 1, QChar('x')) + clef},
        {"a_character_past_the_end_dropped_whole", eighty + clef, eighty},
        {"spaces_only", " \t ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progress::CleanChildName(c.typed), c.expected);
    }
}

}  // namespace
