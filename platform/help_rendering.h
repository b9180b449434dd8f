// Help text from Markdown to HTML on a thread of its own. Qt's Markdown reader takes time that
// grows with the square of the marks in a paragraph (16 KiB of "*a*" take seconds), so the
// help window waits for it only a moment and shows the plain text meanwhile; the HTML comes
// when it is ready. One rendering runs at a time. No window, no widget: the caller shows what
// it is given.
#pragma once

#include <QImage>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace platform {

// What the help shows in place of any picture a text names: a transparent pixel. The files
// are never opened, since a pipe named there would block the reader.
QImage BlankHelpPicture();

class MarkdownRendering {
  public:
    MarkdownRendering();
    ~MarkdownRendering();  // waits for a rendering under way, which the size limit keeps short
    MarkdownRendering(const MarkdownRendering&) = delete;
    MarkdownRendering& operator=(const MarkdownRendering&) = delete;

    // Starts rendering `markdown` (the same text as the rendering under way only waits for
    // that one) and waits at most `wait` for it: the HTML when it is ready by then.
    std::optional<QString> Render(const QString& markdown, std::chrono::milliseconds wait);
    // The HTML of the last rendering started, once, when it has become ready since.
    std::optional<QString> TakeFinished();
    bool Pending() const;

  private:
    struct Job;
    std::shared_ptr<Job> job_;
    std::thread thread_;
    bool taken_ = true;
};

}  // namespace platform
