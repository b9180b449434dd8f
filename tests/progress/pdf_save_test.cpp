// The PDF saved from the progress window as a parent saves it: the dialog asks where and whose
// progress it is (starting with the account's full name), the page carries the name, the
// sentence, the chart, the keyboard and a table of the last results, and the window then says
// where the file went. Read back with poppler's pdftotext and pdfinfo, as a parent's reader
// would; names a child's family may really type must neither break the page nor the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "progress/account_name.h"
#include "progress/pdf_save_question.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "progress/recent_results.h"
#include "tests/progress/child_session.h"
#include "tests/support/controls.h"
#include "tests/support/watchdog.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCharacterDrill = 2;
constexpr int kTimedDrill = 4;
constexpr std::int64_t kOneMinute = 60'000;

// A4 in points, and the page's margins.
constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 40;

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20'000)) return "";
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    double left, top, right, bottom;
};

// Every word on the page with its box, in points, from pdftotext's bounding-box output.
std::vector<Word> WordsOf(const fs::path& pdf) {
    const QString page = Output("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    std::vector<Word> words;
    for (const auto& match : word.globalMatch(page)) {
        QString text = match.captured(5);
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&amp;", "&");
        words.push_back({text, match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

const Word* FindWord(const std::vector<Word>& words, const QString& text) {
    for (const Word& word : words) {
        if (word.text == text) return &word;
    }
    return nullptr;
}

// Each character as the keyboard (or an input method) sends it: a key event carrying its text.
// QTest's own typing knows only the characters of a US keyboard.
void TypeText(QWidget* box, const QString& text) {
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

struct SaveDialogSeen {
    QString suggestedName;  // what the child's name box held when the dialog opened
    bool answered = false;
};

class SavingThePdf : public testing::Test {
  protected:
    void SetUp() override {
        folder_.Remove("tada.wav");  // silent: a fanfare would wait a second per line
        child_ = std::make_unique<ChildAtTheKeyboard>(folder_);
        ASSERT_TRUE(child_->Started());
    }

    // Three drill lines a minute apart, at speeds the test reads off the screen, and one
    // timed attempt: what the table must list, the newest first.
    void TypeSomeResults() {
        child_->Choose(kCharacterDrill);
        for (int line = 0; line < 3; ++line) {
            child_->SetDay(kFirstDay + line * kOneMinute);
            if (line > 0) child_->Ok();
            child_->TypeDrillLine(line == 1 ? std::vector<int>{0, 3} : std::vector<int>{},
                                  30'000 + line * 10'000);
            speeds_.insert(speeds_.begin(), child_->SpeedShown());
        }
        child_->Stop(1);
        child_->SetDay(kFirstDay + 3 * kOneMinute);
        child_->Choose(kTimedDrill);
        child_->TimedAttempt(std::string(120, 'a'), 60'000);
        speeds_.insert(speeds_.begin(), child_->SpeedShown());
        child_->Stop(2);
    }

    progress::ProgressWindow& Open() {
        OpenProgressWindow(child_->w());
        progress::ProgressWindow* window = ProgressWindowOf(child_->w());
        EXPECT_NE(window, nullptr);
        window->Refresh();
        return *window;
    }

    // Presses "Save as PDF..." and answers the dialog by keys: the file name typed, then Tab
    // to the child's name and the name typed over what it offers (unless `name` is null),
    // then Return.
    SaveDialogSeen SaveByKeys(progress::ProgressWindow& window, const QString* name,
                              const fs::path& pdf) {
        SaveDialogSeen seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || seen.answered) return;
            seen.answered = true;
            auto* childName = dialog->findChild<QLineEdit*>("childName");
            auto* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!childName || !fileName) {
                ADD_FAILURE() << "the save dialog has no box for the child's name or the file";
                dialog->reject();
                return;
            }
            seen.suggestedName = childName->text();
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog)) ADD_FAILURE() << "the dialog never active";
            fileName->setFocus();
            fileName->selectAll();
            QTest::keyClicks(fileName, QString::fromStdString(pdf.string()));
            QWidget* typingIn = fileName;
            if (name) {
                QTest::keyClick(fileName, Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), childName) << "Tab from the file name";
                typingIn = QApplication::focusWidget();
                QTest::keyClick(typingIn, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(typingIn, Qt::Key_Delete);
                TypeText(typingIn, *name);
            }
            QTest::keyClick(typingIn, Qt::Key_Return);
            if (QApplication::activeModalWidget() == dialog) {
                ADD_FAILURE() << "Return did not save";
                dialog->reject();
            }
        });
        answer.start(20);
        Click(Find(window.window(), "savePdf"));
        return seen;
    }

    ProgramFolder folder_;
    std::unique_ptr<ChildAtTheKeyboard> child_;
    std::vector<QString> speeds_;  // as shown, the newest first
    Watchdog limit_{std::chrono::seconds(60), "saving the PDF"};
};

TEST_F(SavingThePdf, CarriesTheNameAndTheLastResultsAndSaysWhereItWent) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    TypeSomeResults();
    progress::ProgressWindow& window = Open();
    // A deep folder with no space to break at: the words saying where the file went wrap
    // instead of widening the window.
    fs::path folder = folder_.path();
    for (const char* level : {"the_reports_a_parent_keeps_for_the_school_year", "<i>autumn</i>",
                              "the_first_weeks_of_typing_at_home_after_school"})
        folder /= level;
    fs::create_directories(folder);
    const fs::path pdf = folder / "Ann's week.pdf";
    const QString name = "Ann Lee";
    const int width = window.window()->width();
    const SaveDialogSeen seen = SaveByKeys(window, &name, pdf);
    ASSERT_TRUE(seen.answered) << "no save dialog opened";
    EXPECT_EQ(seen.suggestedName,
              progress::CleanChildName(QString::fromStdString(progress::AccountFullName())))
        << "the name starts as the account's full name";
    ASSERT_TRUE(fs::exists(pdf));

    auto* saved = window.window()->findChild<QLabel*>("pdfSaved");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(Seen(saved));
    EXPECT_EQ(saved->text(),
              "The report is saved as \"" + QString::fromStdString(pdf.string()) + "\".");
    QCoreApplication::processEvents();
    EXPECT_EQ(window.window()->width(), width);
    EXPECT_LE(saved->geometry().right(), window.window()->rect().right());

    EXPECT_NE(
        Output("pdfinfo", {QString::fromStdString(pdf.string())}).indexOf("Pages:           1"),
        -1);
    const QString text =
        Output("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    EXPECT_TRUE(text.contains(QRegularExpression(R"(Name:\s+Ann Lee)"))) << text.toStdString();
    EXPECT_TRUE(text.contains("The last results")) << text.toStdString();
    // The table, the newest first: the timed attempt, then the three lines.
    const QRegularExpression row(
        R"((\d+ \w+ \d{4}, \d\d:\d\d)\s+(Character Drill|Timed Drill)\s+(\d+)\s+(\d+%|free typing))");
    std::vector<QStringList> rows;
    for (const auto& match : row.globalMatch(text)) rows.push_back(match.capturedTexts());
    ASSERT_EQ(rows.size(), 4u) << text.toStdString();
    EXPECT_EQ(rows[0][2], "Timed Drill");
    EXPECT_EQ(rows[0][4], "free typing");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(speeds_[i].contains(rows[i][3])) << "shown " << speeds_[i].toStdString();
        EXPECT_EQ(rows[i][1].toStdString(),
                  progress::ResultTime(kFirstDay + static_cast<std::int64_t>(3 - i) * kOneMinute));
    }
    EXPECT_EQ(rows[1][4], "100%");
    EXPECT_NE(rows[2][4], "100%") << "the line with two wrong keys";
}

TEST_F(SavingThePdf, OddNamesKeepThePageAndTheFileWhole) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    TypeSomeResults();
    progress::ProgressWindow& window = Open();
    struct Case {
        const char* name;
        QString typed;
        QString onThePage;  // what the name's line reads back as (its start, when cut short)
    };
    const QString longName =
        "Maximiliana Wilhelmina Bartholomea Konstantinopolitanische "
        "Tausendschoen-Vandenberghe";
    const Case cases[] = {
        {"non_ascii", QString::fromUtf8("Zoë Ødegård-Łukasiewicz Дарья Αθηνά"),
         QString::fromUtf8("Zoë Ødegård-Łukasiewicz Дарья Αθηνά")},
        {"markup_like", "<b>Tom</b> & \"Jerry\" </table>", "<b>Tom</b> & \"Jerry\" </table>"},
        {"longer_than_the_line", longName, "Maximiliana Wilhelmina"},
        {"none", "", ""},
    };
    int saves = 0;
    const QString* before = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = folder_.File("odd " + std::to_string(++saves) + ".pdf");
        const SaveDialogSeen seen = SaveByKeys(window, &c.typed, pdf);
        ASSERT_TRUE(seen.answered);
        if (before) {
            EXPECT_EQ(seen.suggestedName, progress::CleanChildName(*before))
                << "the name given last is offered";
        }
        before = &c.typed;
        ASSERT_TRUE(fs::exists(pdf));
        EXPECT_NE(
            Output("pdfinfo", {QString::fromStdString(pdf.string())}).indexOf("Pages:           1"),
            -1);
        const QString text =
            Output("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        const QRegularExpression nameLine("^ *Name:(.*)$", QRegularExpression::MultilineOption);
        EXPECT_TRUE(text.contains(nameLine)) << text.toStdString();
        EXPECT_TRUE(nameLine.match(text).captured(1).trimmed().startsWith(c.onThePage))
            << text.toStdString();

        // Every word inside the margins, the name on its own line between the title and the
        // sections below, which keep their order.
        const std::vector<Word> words = WordsOf(pdf);
        ASSERT_FALSE(words.empty());
        for (const Word& word : words) {
            EXPECT_GE(word.left, kMargin - 1) << word.text.toStdString();
            EXPECT_LE(word.right, kPageWidth - kMargin + 1) << word.text.toStdString();
            EXPECT_GE(word.top, kMargin - 1) << word.text.toStdString();
            EXPECT_LE(word.bottom, kPageHeight - kMargin + 1) << word.text.toStdString();
        }
        const Word* title = FindWord(words, "progress");
        const Word* label = FindWord(words, "Name:");
        const Word* keys = FindWord(words, "go");
        const Word* results = FindWord(words, "results");
        ASSERT_TRUE(title && label && keys && results);
        EXPECT_LT(title->bottom, label->top);
        EXPECT_LT(label->bottom, keys->top);
        EXPECT_LT(keys->bottom, results->top);
        for (const Word& word : words) {
            if (word.left <= label->right || std::abs(word.top - label->top) > 4) continue;
            EXPECT_TRUE(c.typed.contains(QString(word.text).remove(QChar(0x2026))))
                << word.text.toStdString() << " stands on the name's line";
        }
    }
}

TEST_F(SavingThePdf, BeforeAnyResultSaysSoWithALineToWriteTheNameOn) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    progress::ProgressWindow& window = Open();
    const fs::path pdf = folder_.File("empty.pdf");
    std::string problem;
    ASSERT_TRUE(window.SavePdf(pdf.string(), problem)) << problem;
    const QString text =
        Output("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    EXPECT_TRUE(text.contains(QRegularExpression(R"(The last results\s+When\s+Activity)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("No results yet.")) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QRegularExpression("^ *Name: *$", QRegularExpression::MultilineOption)))
        << text.toStdString();
}

}  // namespace
