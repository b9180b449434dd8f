#include "progress/progress.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include "progress/history_keeper.h"
#include "progress/progress_window.h"

namespace {

// What the main window's result keeper is in a run with a history: the history itself, and
// its window once it has been asked for. The window goes when the main window is hidden by
// Exit or its close box, as the help window does.
class Progress : public ResultKeeper, public QObject {
  public:
    Progress(const std::filesystem::path& folder, MainWindow& w,
             std::function<void(MainWindow&)> practise)
        : history(folder), w_(w), practise_(std::move(practise)) {
        w.frmType->installEventFilter(this);
    }

    void KeyJudged(const JudgedKey& key) override { history.KeyJudged(key); }
    void ResultFinished(const FinishedResult& result) override { history.ResultFinished(result); }
    void StepEnded() override { history.StepEnded(); }
    std::string RunEnds() override { return history.RunEnds(); }
    KeyNeeds Needs() override { return history.Needs(); }

    progress::ProgressWindow& Window() {
        if (!window_) {
            window_ = std::make_unique<progress::ProgressWindow>(history, w_);
            if (practise_) window_->SetPractise([this] { practise_(w_); });
        }
        return *window_;
    }
    progress::ProgressWindow* WindowIfBuilt() { return window_.get(); }

    progress::HistoryKeeper history;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == w_.frmType.get() && event->type() == QEvent::Hide && !event->spontaneous() &&
            window_) {
            window_->window()->hide();
        }
        return false;
    }

  private:
    MainWindow& w_;
    std::function<void(MainWindow&)> practise_;
    std::unique_ptr<progress::ProgressWindow> window_;
};

Progress* ProgressOf(MainWindow& w) {
    return dynamic_cast<Progress*>(w.results.get());
}

// Ctrl+P is taken by the window before any control sees the key, so it never reaches the
// typing handler: a control character is no key of the program.
void AddShortcut(MainWindow& w) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), w.frmType.get());
    shortcut->setContext(Qt::WindowShortcut);
    MainWindow* m = &w;
    QObject::connect(shortcut, &QShortcut::activated, w.frmType.get(),
                     [m] { OpenProgressWindow(*m); });
}

void AddHelpLink(MainWindow& w) {
    if (!w.helpViewer) w.helpViewer = std::make_unique<platform::HelpViewer>(w.frmType.get());
    MainWindow* m = &w;
    w.helpViewer->SetTopLink("Your progress", "progressLink", [m] { OpenProgressWindow(*m); });
}

}  // namespace

void AttachProgress(MainWindow& w, const std::filesystem::path& historyFolder,
                    std::function<void(MainWindow&)> practise) {
    auto progress = std::make_unique<Progress>(historyFolder, w, std::move(practise));
    progress->history.MergePending();  // opens the history at start-up only when there is one
    w.results = std::move(progress);
    AddShortcut(w);
    AddHelpLink(w);
}

progress::HistoryKeeper* HistoryOf(MainWindow& w) {
    Progress* progress = ProgressOf(w);
    return progress ? &progress->history : nullptr;
}

void OpenProgressWindow(MainWindow& w) {
    if (Progress* progress = ProgressOf(w)) progress->Window().Show();
}

progress::ProgressWindow* ProgressWindowOf(MainWindow& w) {
    Progress* progress = ProgressOf(w);
    return progress ? progress->WindowIfBuilt() : nullptr;
}
