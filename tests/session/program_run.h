// One run of the program in a temporary folder, for the tests that spoil its files before it
// starts: started and taken past the About box by the shared harness's steps, driven by clicks
// and key presses, and run inside a real event loop where it ends that loop itself (a key.dat
// failure, Exit).
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/startup.h"
#include "tests/support/event_loop.h"
#include "tests/support/fake_clock.h"
#include "tests/support/message_answerer.h"
#include "tests/support/message_checks.h"
#include "tests/support/program_folder.h"

struct ProgramRun {
    ProgramFolder folder;
    MessageAnswerer messages;
    // Fast enough that the half-second pause after a key step ends after a few readings.
    FakeClock clock{1'000'000, 100};
    std::unique_ptr<Program> program;

    ProgramRun() = default;
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    QWidget* About() { return program->about->frmAbout.get(); }
    QWidget* Main() { return program->main->frmType.get(); }
    MainWindow& w() { return *program->main; }
    QWidget* Control(const std::string& name);
    void ClickOn(const std::string& name);

    void StartToMenu();    // fails the test when start-up is refused
    void Press(int code);  // into whichever control holds the focus, as the keyboard sends it
    // Waits until the sound device is open, so the sound bytes really reach its loader.
    void WaitForTheSoundDevice();
    // Another activity, to show the program still answers: a Character Drill line is drawn.
    void ExpectACharacterDrillLine();
};
