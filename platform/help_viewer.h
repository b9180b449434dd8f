// The help viewer: a window of its own (objectName "helpViewer"), not modal, that shows the
// contents of a help file written in Markdown. It reads the file each time it is asked, and
// when the file is missing or unreadable it says so itself, in a message box. Asking again
// brings the same window to the front.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class QTextBrowser;

namespace platform {

// A larger help file is refused before it is read.
inline constexpr std::uintmax_t kLargestHelpFile = 4u << 20;

class HelpViewer {
  public:
    HelpViewer();
    ~HelpViewer();
    void ShowContents(const std::string& path);
    QWidget* window() const;
    // A link above the help text, a button of its own named `name`; the text is not touched.
    void SetTopLink(const std::string& caption, const std::string& name,
                    std::function<void()> onClick);

  private:
    void AddTopLink();

    struct TopLink {
        std::string caption;
        std::string name;
        std::function<void()> onClick;
    } link_;
    std::unique_ptr<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace platform
