#include "platform/help_viewer.h"

#include <QByteArray>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/accessibility.h"
#include "platform/files.h"
#include "platform/help_rendering.h"
#include "platform/message_box.h"
#include "platform/side_window.h"

namespace platform {

namespace {

const char* const kTitle = "Plinkety Help";
constexpr QSize kSizeAtOne(640, 520);
constexpr double kTextMargin = 4;  // Qt's own document margin, at scale 1

// The link's look; its padding, which no font carries, at the window's scale.
QString LinkStyle(double scale) {
    return QStringLiteral(
               "QPushButton { color: rgb(0, 0, 200); text-decoration: underline;"
               " text-align: left; padding: %1px %2px; border: none; }")
        .arg(std::lround(6 * scale))
        .arg(std::lround(10 * scale));
}

// How long the window waits for the formatted text before it shows the plain text: the
// shipped help takes some milliseconds, and the window must be there within half a second.
constexpr std::chrono::milliseconds kLongestWait{200};
constexpr std::chrono::milliseconds kRenderingWatch{20};

// Checked before reading, so a huge file named plinkety.hlp is never loaded into memory.
bool TooLarge(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > kLargestHelpFile;
}

bool ReadHelpFile(const std::string& path, std::string& text, std::string& problem) {
    if (TooLarge(path)) {
        problem = "is too large to be a help file";
        return false;
    }
    if (!ReadWholeFile(path, text, problem)) return false;
    if (text.size() > kLargestHelpFile) {  // it grew while we looked
        problem = "is too large to be a help file";
        return false;
    }
    return true;
}

// The help text stands alone: a picture or link in it that names a file is not loaded, since
// a pipe or device there would block the program as it reads. Links within the text work.
class HelpBrowser : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            if (link.hasFragment() && link.path().isEmpty()) scrollToAnchor(link.fragment());
        });
    }
    // Never a null value: given one, the document opens the file itself, and a picture
    // that is no picture is loaded from its file too.
    QVariant loadResource(int type, const QUrl&) override {
        if (type != QTextDocument::ImageResource) return QByteArray();
        return BlankHelpPicture();
    }
};

}  // namespace

HelpViewer::HelpViewer(const QWidget* over) : over_(over) {}
HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowContents(const std::string& path) {
    std::string text;
    std::string problem;
    if (!ReadHelpFile(path, text, problem)) {
        // Each problem is worded to follow the file's name: "is missing", "is a folder, ...".
        ShowMessage(window_.get(), "The help file \"" + path + "\" " + problem + ".", kTitle);
        return;
    }
    if (!window_) {
        // Built on first use: most sessions never open the help.
        window_ = std::make_unique<QWidget>();
        window_->setObjectName("helpViewer");
        window_->setWindowTitle(kTitle);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new HelpBrowser(window_.get());
        Describe(*browser_, "Help text");
        layout->addWidget(browser_);
        AddTopLink();
        MakeSideWindow(*window_, {kSizeAtOne, over_, [this] { FollowScale(); }});
        renderingWatch_ = new QTimer(window_.get());
        renderingWatch_->setInterval(kRenderingWatch);
        QObject::connect(renderingWatch_, &QTimer::timeout, window_.get(),
                         [this] { ShowWhenRendered(); });
    }
    const QString markdown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (const auto html = rendering_.Render(markdown, kLongestWait)) {
        renderingWatch_->stop();
        browser_->setHtml(*html);
    } else {
        browser_->setPlainText(markdown);
        renderingWatch_->start();
    }
    OpenSideWindow(*window_);
}

// The text's margin and the link's padding, which no font carries.
void HelpViewer::FollowScale() {
    if (!browser_) return;
    browser_->document()->setDocumentMargin(kTextMargin * SideWindowScale(*window_));
    if (auto* link = window_->findChild<QPushButton*>(QString::fromStdString(link_.name)))
        link->setStyleSheet(LinkStyle(SideWindowScale(*window_)));
}

void HelpViewer::ShowWhenRendered() {
    const auto html = rendering_.TakeFinished();
    if (!html) return;
    renderingWatch_->stop();
    browser_->setHtml(*html);
}

void HelpViewer::SetTopLink(const std::string& caption, const std::string& name,
                            std::function<void()> onClick) {
    link_ = {caption, name, std::move(onClick)};
    AddTopLink();
}

// Above the browser, so the help text itself is shown exactly as written.
void HelpViewer::AddTopLink() {
    if (!window_ || link_.name.empty() ||
        window_->findChild<QWidget*>(QString::fromStdString(link_.name))) {
        return;
    }
    auto* button = new QPushButton(QString::fromStdString(link_.caption), window_.get());
    button->setObjectName(QString::fromStdString(link_.name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(LinkStyle(SideWindowScale(*window_)));
    QObject::connect(button, &QPushButton::clicked, window_.get(), [this] {
        if (link_.onClick) link_.onClick();
    });
    static_cast<QVBoxLayout*>(window_->layout())->insertWidget(0, button);
}

QWidget* HelpViewer::window() const {
    return window_.get();
}

}  // namespace platform
