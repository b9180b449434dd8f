// The "Your progress" window (objectName "progressWindow"): the speed chart of the three
// drills, the keyboard with its trouble keys glowing, the sentence naming the keys to practise,
// what went wrong with the history file if anything did, a button that saves it all as a
// PDF (asking where and for the child's name) and then says where it went, and the grown-ups'
// switches (progress/grown_ups_part). Built when first asked for; each showing reads the
// history afresh. A side window (platform/side_window.h): at the program's scale, opened over
// the main window, closed by Escape.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/state/main_window.h"
#include "progress/history_keeper.h"
#include "progress/keyboard_picture.h"
#include "progress/progress_report.h"
#include "progress/recent_results.h"

class QBoxLayout;
class QLabel;

namespace progress {

class ProgressWindow {
  public:
    ProgressWindow(HistoryKeeper& history, const MainWindow& w);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Reads the history on a worker thread and shows the window: drawn from the read when it
    // ends within a moment, else at once saying it is reading, and filled in when it ends.
    void Show();
    void Refresh();  // reads the history again and repaints, once the read has ended
    bool Reading() const { return reading_.valid(); }
    // What "Practise these keys" (and Ctrl+T in this window) does; the button shows only
    // when keys are named and this is set.
    void SetPractise(std::function<void()> practise) { practise_ = std::move(practise); }
    const std::string& credit() const { return credit_; }  // keys no longer in trouble
    QWidget* window() const { return window_.get(); }

    const ProgressReport& report() const { return report_; }
    const std::string& problem() const { return problem_; }
    const KeyboardPicture& keyboard() const { return keyboard_; }
    const std::map<int, double>& trouble() const { return trouble_; }

    // Writes the report as a PDF with `childName` on its name line (empty: left blank to write
    // on); false with `problem` naming the file when it cannot.
    bool SavePdf(const std::string& path, std::string& problem,
                 const std::string& childName = "") const;

  private:
    void Build();
    void BuildPractiseRow(QBoxLayout* layout);
    void CreditMastered();
    void SaveClicked();
    void StartReading();
    void ShowRead();  // on the UI thread, once the worker's read has ended
    void Draw(const HistoryContents& contents);

    HistoryKeeper& history_;
    const KeyTables& keys_;
    Preferences& preferences_;  // the grown-ups' switches
    const QWidget* over_;       // the main window, which it opens over
    KeyboardPicture keyboard_;
    ProgressReport report_;
    std::map<int, double> trouble_;
    std::string problem_;
    std::vector<RecentResult> recent_;  // the PDF's table of the last results
    QString childName_;                 // the name the PDF was last saved with
    bool childNameAsked_ = false;
    std::unique_ptr<QWidget> window_;
    QLabel* problemLabel_ = nullptr;
    QLabel* sentenceLabel_ = nullptr;
    QLabel* creditLabel_ = nullptr;
    QLabel* savedLabel_ = nullptr;  // where the PDF went, once it is saved
    QWidget* practiseButton_ = nullptr;
    std::function<void()> practise_;
    std::string credit_;
    QWidget* chart_ = nullptr;
    QWidget* heatMap_ = nullptr;
    // Last, so the worker has ended before anything it reports to goes.
    std::future<HistoryKeeper::FileRead> reading_;
    std::thread worker_;
};

}  // namespace progress
