/*
 * Converts Markdown to HTML on a worker thread while the caller waits a limited time. Render gives
 * the thread a Job, and the HTML comes back through it, from Render itself or later from
 * TakeFinished. The class's own members have no lock, so its methods belong to one calling thread.
 */
#include "platform/help_rendering.h"

#include <QByteArray>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <condition_variable>
#include <mutex>

namespace platform {

// The markdown is set before the thread starts and then only read; the mutex guards done and html.
struct MarkdownRendering::Job {
    QString markdown;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    QString html;
};

namespace {

QVariant NoResource(const QUrl&) {
    return BlankHelpPicture();
}

QString MarkdownToHtml(const QString& markdown) {
    QTextDocument document;
    document.setResourceProvider(NoResource);
    document.setMarkdown(markdown);
    return document.toHtml();
}

}  // namespace

QImage BlankHelpPicture() {
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

MarkdownRendering::MarkdownRendering() = default;

MarkdownRendering::~MarkdownRendering() {
    if (thread_.joinable()) thread_.join();
}

std::optional<QString> MarkdownRendering::Render(const QString& markdown,
                                                 std::chrono::milliseconds wait) {
    if (!job_ || job_->markdown != markdown) {
        // Assigning over a joinable std::thread would end the program. The time limit starts only
        // after this join.
        if (thread_.joinable()) thread_.join();
        job_ = std::make_shared<Job>();
        job_->markdown = markdown;
        thread_ = std::thread([job = job_] {
            QString html = MarkdownToHtml(job->markdown);
            std::lock_guard lock(job->mutex);
            job->html = std::move(html);
            job->done = true;
            job->finished.notify_all();
        });
    }
    // Reset for repeated text too, so a finished result can be handed out again.
    taken_ = false;
    std::unique_lock lock(job_->mutex);
    if (!job_->finished.wait_for(lock, wait, [this] { return job_->done; })) return std::nullopt;
    taken_ = true;
    return job_->html;
}

std::optional<QString> MarkdownRendering::TakeFinished() {
    if (!job_ || taken_) return std::nullopt;
    std::lock_guard lock(job_->mutex);
    if (!job_->done) return std::nullopt;
    taken_ = true;
    return job_->html;
}

bool MarkdownRendering::Pending() const {
    return job_ && !taken_;
}

}  // namespace platform
