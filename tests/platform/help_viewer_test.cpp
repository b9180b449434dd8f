/*
 * Drives the message box and the help window as a user would meet them, with real files in a
 * temporary program folder. ShowContents either puts a file's text into the one window that the
 * viewer reuses, or shows a warning and opens nothing. Messages are modal, so something that
 * answers them has to be in place before the call that shows them: a MessageAnswerer, which also
 * records what it saw, or a timer. Formatting may finish after ShowContents returns, so the slow
 * case runs the event loop until the text changes.
 */
#include "platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <chrono>
#include <string>

#include <sys/stat.h>

#include "platform/message_box.h"
#include "tests/support/message_answerer.h"
#include "tests/support/program_folder.h"

namespace {

using platform::HelpViewer;

TEST(MessageBox, IsAModalWarningWithTitleTextAndOk) {
    MessageAnswerer answerer;
    platform::ShowMessage(nullptr, "Use your keyboard, not this one!", "Try Again!");
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "Use your keyboard, not this one!");
    EXPECT_EQ(answerer.seen()[0].title, "Try Again!");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);
}

TEST(MessageBox, ShowsMarkupAsPlainText) {
    QString shown;
    // The timer is set before ShowMessage because that call does not return while the box is open;
    // the box's own event loop runs this lambda.
    QTimer::singleShot(20, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        shown = box->text();
        // Closing the box is what lets ShowMessage return. The text is copied out first, as the
        // box may be gone afterwards.
        box->accept();
    });
    platform::ShowMessage(nullptr, "The file \"<b>key.dat</b>\" is missing.", "Plinkety");
    EXPECT_EQ(shown, "The file \"<b>key.dat</b>\" is missing.");
}

// Members are destroyed in reverse order, so the viewer and its window go before the folder that
// holds their files.
struct HelpViewerTest : testing::Test {
    ProgramFolder folder;
    HelpViewer viewer;
    std::string Path(const char* name) const { return folder.File(name).string(); }
};

TEST_F(HelpViewerTest, ShowsTheMarkdownInAWindowOfItsOwn) {
    folder.Write("help.md", "# Keyboard Practice\n\nPress each key **three** times.\n");
    viewer.ShowContents(Path("help.md"));
    QWidget* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->objectName(), "helpViewer");
    EXPECT_EQ(window->windowTitle(), "Plinkety Help");
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    EXPECT_TRUE(text.contains("Keyboard Practice"));
    EXPECT_FALSE(text.contains("#")) << "rendered, not shown as source";
    EXPECT_FALSE(text.contains("**"));
    // The heading has to be a real level 1 block, which merely stripping the number sign from the
    // text would not give.
    EXPECT_EQ(browser->document()->firstBlock().blockFormat().headingLevel(), 1);
}

TEST_F(HelpViewerTest, AskingAgainReloadsIntoTheSameWindow) {
    folder.Write("help.md", "First version");
    viewer.ShowContents(Path("help.md"));
    QWidget* first = viewer.window();
    ASSERT_NE(first, nullptr);
    // Hidden first, so that the visibility check below proves that a repeated request shows the
    // window again and does not just change its text.
    first->hide();
    folder.Write("help.md", "Second version");
    viewer.ShowContents(Path("help.md"));
    EXPECT_EQ(viewer.window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->findChild<QTextBrowser*>()->toPlainText().trimmed(), "Second version");
}

TEST_F(HelpViewerTest, AFileThatCannotBeShownIsReportedAndNoWindowOpens) {
    // One byte over the limit, the smallest size that has to be refused.
    folder.Write("huge.hlp", std::string(platform::kLargestHelpFile + 1, 'a'));
    std::filesystem::create_directory(folder.File("folder.hlp"));
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"a missing file", Path("none.hlp"), "is missing."},
        {"a file over 16 KiB", Path("huge.hlp"), "is too large to be a help file."},
        {"a folder", Path("folder.hlp"), "is a folder"},
    };
    // One viewer serves all the cases, so a refused file must not leave behind a state that spoils
    // the next. The answerer is new each time, which keeps the count of messages at one per case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswerer answerer;
        viewer.ShowContents(c.path);
        ASSERT_EQ(answerer.seen().size(), 1u);
        const SeenMessage& message = answerer.seen()[0];
        EXPECT_EQ(message.title, "Plinkety Help");
        EXPECT_EQ(message.icon, QMessageBox::Warning);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix: the message must open with the quoted full path.
        EXPECT_EQ(message.text.rfind("The help file \"" + c.path + "\" ", 0), 0u) << message.text;
        EXPECT_NE(message.text.find(c.reason), std::string::npos) << message.text;
        // Either outcome is accepted: no window was built at all, or there is one and it is
        // hidden.
        EXPECT_TRUE(viewer.window() == nullptr || !viewer.window()->isVisible());
    }
}

TEST_F(HelpViewerTest, MissingFileMessageInFull) {
    MessageAnswerer answerer;
    viewer.ShowContents(Path("plinkety.hlp.gone"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text,
              "The help file \"" + Path("plinkety.hlp.gone") + "\" is missing.");
}

TEST_F(HelpViewerTest, PicturesAndLinksToOtherFilesAreNotLoaded) {
    // A pipe blocks whoever opens it for reading until a writer comes, which never happens.
    const std::string pipe = Path("pipe");
    // The pipe makes a forbidden read visible: code that opened it for reading in the ordinary way
    // would hang the test here instead of quietly getting no data.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    folder.Write("help.md",
                 "# Help\n\n![picture](" + pipe + ")\n\n[more](" + pipe + ")\n\n[Top](#help)\n");
    viewer.ShowContents(Path("help.md"));
    ASSERT_NE(viewer.window(), nullptr);
    auto* browser = viewer.window()->findChild<QTextBrowser*>();
    // Grabbing forces layout and painting, the point at which a text browser asks for its
    // pictures. Without it the picture might never be requested and the test would prove nothing.
    EXPECT_FALSE(viewer.window()->grab().isNull()) << "laid out and painted, picture and all";
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);  // onto the first link
    // Return follows the link that has the focus. If the browser went to the pipe, it would block
    // or replace the help text.
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_TRUE(browser->toPlainText().startsWith("Help")) << "the help text is still shown";
}

// Qt's Markdown reader needs seconds for some texts within the limit (a long paragraph of
// emphasis marks): the window is there at once with the plain text, and the formatted text
// follows when it is ready.
TEST_F(HelpViewerTest, AHelpTextSlowToFormatOpensAtOnceAndIsFormattedLater) {
    std::string text;
    while (text.size() + 3 <= platform::kLargestHelpFile) text += "*a*";
    folder.Write("help.md", text);
    viewer.ShowContents(Path("help.md"));
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    auto* browser = viewer.window()->findChild<QTextBrowser*>();
    // The plain text shows the asterisks and the formatted text has none, so their absence tells
    // that the formatted text has arrived.
    const auto formatted = [browser] { return !browser->toPlainText().contains('*'); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!formatted() && std::chrono::steady_clock::now() < deadline) {
        // Waiting through qWait keeps events running; a plain sleep would keep the window from
        // ever receiving the formatted text.
        QTest::qWait(20);
    }
    ASSERT_TRUE(formatted()) << "the formatted text never came";
    // Each group of three bytes leaves one letter, so 9 bytes of source would show as "aaa". The
    // exact length proves that nothing was lost or shown twice.
    EXPECT_EQ(browser->toPlainText(), QString(static_cast<qsizetype>(text.size() / 3), 'a'));
}

TEST_F(HelpViewerTest, ItIsNotBuiltUntilFirstAskedFor) {
    EXPECT_EQ(viewer.window(), nullptr);
}

}  // namespace
