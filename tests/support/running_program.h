// The program started from a fresh temporary folder and taken past the About box with its OK
// button, as a child would, so a test can click and type on the real main window. Shared by
// the drill, keyboard and mode controller tests.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <set>
#include <string>

#include "app/startup.h"
#include "tests/support/controls.h"
#include "tests/support/program_folder.h"

class RunningProgram {
  public:
    // `settings`: the text of plinkety.ini for this run; empty keeps the shipped file.
    explicit RunningProgram(const std::string& settings = "") {
        if (!settings.empty()) folder_.Write("plinkety.ini", settings);
        program_ = StartProgram(folder_.path());
        if (!program_) {
            ADD_FAILURE() << "the program did not start";
            return;
        }
        Click(Find(program_->about->frmAbout.get(), "Command1"));
        if (!program_->main) ADD_FAILURE() << "the About box's OK did not load the main window";
    }

    bool Started() const { return program_ && program_->main; }
    Program& program() { return *program_; }
    MainWindow& w() { return *program_->main; }
    QWidget* window() { return program_->main->frmType.get(); }
    QWidget* Control(const std::string& name) { return Find(window(), name); }
    void ClickOn(const std::string& name) { Click(Control(name)); }

    // Where the window's keyboard focus is: the control a child's typing reaches.
    QWidget* Focused() { return window()->focusWidget(); }
    void TypeHere(const std::string& text) { Type(Focused(), text); }

    // The on-screen key cmdKey(index), and whether it shows the lit look (a yellow caption).
    QWidget* Key(int index) { return Control("cmdKey(" + std::to_string(index) + ")"); }
    bool Lit(int index) { return Key(index)->property("captionColor").value<QColor>() == kLit; }
    std::set<int> LitKeys() {
        std::set<int> lit;
        for (int index = 52; index <= 99; ++index) {
            if (Lit(index)) lit.insert(index);
        }
        return lit;
    }

    static inline const QColor kLit{255, 255, 0};

  private:
    ProgramFolder folder_;
    std::unique_ptr<Program> program_;
};
