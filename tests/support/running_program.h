// The one way every test and the benchmark run the program: started as main() starts it from
// a fresh temporary program folder, taken past the About box with its OK button as a child
// would, then driven by clicks on named controls and key presses into whichever control holds
// the focus, and read through the controls' own properties. A problem on the way (the program
// refused to start, a control is missing) goes to ReportHarnessProblem: a failure in a test,
// a line on the error stream in the benchmark.
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/program.h"
#include "app/state/start_options.h"
#include "tests/support/controls.h"
#include "tests/support/harness_problem.h"
#include "tests/support/program_folder.h"

// The steps the harness takes, for a caller that does something before or between them
// (spoils a file, waits for a paint, runs an event loop). StartIn gives nullptr, and reports
// it, when start-up was refused.
std::unique_ptr<Program> StartIn(const std::filesystem::path& folder,
                                 const StartOptions& options = {});
bool PassAboutBox(Program& program);  // the About box's OK; false without a main window

// The text of the drill line on the screen, from its codes, without the closing Enter.
std::string DrillLineText(const MainWindow& w);

class RunningProgram {
  public:
    enum class StopAt { kAboutBox, kMenu };

    // `settings`: the text of plinkety.ini for this run; empty keeps the shipped file.
    explicit RunningProgram(const std::string& settings = "", StopAt stopAt = StopAt::kMenu);

    // Ends the run and starts another in the same folder, as the next day's would.
    void Restart(StopAt stopAt = StopAt::kMenu);

    bool Running() const { return program_ != nullptr; }         // at the About box or beyond
    bool Started() const { return program_ && program_->main; }  // past the About box
    const ProgramFolder& folder() const { return folder_; }
    Program& program() { return *program_; }
    MainWindow& w() const { return *program_->main; }
    QWidget* window() const { return program_->main->frmType.get(); }
    QWidget* About() const { return program_->about->frmAbout.get(); }
    QWidget* Control(const std::string& name) const;
    QWidget* Control(const std::string& group, int index) const;
    void ClickOn(const std::string& name);
    void ClickShown(const std::string& name);  // reports a control that is not on the screen

    // Where the window's keyboard focus is, the window itself when no control has it: the
    // place a child's typing reaches.
    QWidget* Focused() const;
    void Press(int code);  // one key, as the keyboard sends it, into the focused control
    void TypeHere(const std::string& text);

    QString Display() const;  // printedText of picDisplay
    QWidget* Key(int index) const { return Control("cmdKey", index); }
    bool Lit(int index) const;  // cmdKey(index) shows the lit look (a yellow caption)
    std::set<int> LitKeys() const;
    bool SpaceLit() const;
    bool ArrowSeen() const;
    int ArrowTop() const;

  private:
    ProgramFolder folder_;
    std::unique_ptr<Program> program_;
};
