// The help viewer: a window of its own (objectName "helpViewer"), not modal, that shows the
// contents of a help file written in Markdown. It reads the file each time it is asked, and
// when the file is missing or unreadable it says so itself, in a message box. Asking again
// brings the same window to the front. The window opens at once: a text whose formatting takes
// longer than a moment is shown plain until it is ready. It is a side window
// (platform/side_window.h): at the program's scale, opened over the main window, closed by
// Escape.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/help_rendering.h"

class QTimer;
class QWidget;
class QTextBrowser;

namespace platform {

// A larger help file is refused before it is read. Four times the shipped help; it also bounds
// how long Qt's Markdown reader can work on the worst of texts (a few seconds, on a thread of
// its own, while the window already shows the plain text).
inline constexpr std::uintmax_t kLargestHelpFile = 16u << 10;

class HelpViewer {
  public:
    explicit HelpViewer(const QWidget* over = nullptr);  // opened over `over`
    ~HelpViewer();
    void ShowContents(const std::string& path);
    QWidget* window() const;
    // A link above the help text, a button of its own named `name`; the text is not touched.
    void SetTopLink(const std::string& caption, const std::string& name,
                    std::function<void()> onClick);

  private:
    void AddTopLink();
    void FollowScale();

    struct TopLink {
        std::string caption;
        std::string name;
        std::function<void()> onClick;
    } link_;
    void ShowWhenRendered();

    const QWidget* over_ = nullptr;
    MarkdownRendering rendering_;
    std::unique_ptr<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
    QTimer* renderingWatch_ = nullptr;
};

}  // namespace platform
