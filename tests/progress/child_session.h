// A child at the real program, started from a folder the test owns (so a second start can
// read the first one's history): drill lines typed key by key with wrong keys where the test
// says, timed attempts, Stop. The tick clock is the test's, so each line's time is known; the
// history's wall clock is the test's too, so results fall on the days a test lays out.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "progress/history_keeper.h"
#include "tests/support/fake_clock.h"
#include "tests/support/program_folder.h"

class ChildAtTheKeyboard {
  public:
    explicit ChildAtTheKeyboard(const ProgramFolder& folder);
    ~ChildAtTheKeyboard();

    bool Started() const { return program_ && program_->main; }
    MainWindow& w() { return *program_->main; }
    Program& program() { return *program_; }
    QWidget* Control(const std::string& name);
    progress::HistoryKeeper& history();

    void Choose(int menu);  // cmdMenu(menu); for the drills, OK too
    void Stop(int index);   // cmdStop(index)
    void Ok();              // cmdOK: the next line or attempt

    // A key into whichever control has the focus.
    void Press(int code);
    // The wrong key for the one expected now.
    int WrongKey() const;
    // Types the drill line on the screen to its Enter, pressing a wrong key before each
    // position listed; the line takes `elapsedMs` after the allowance.
    void TypeDrillLine(const std::vector<int>& wrongBefore, std::int32_t elapsedMs);
    // Types `text` into the Timed Drill and ends the attempt with Enter after `elapsedMs`.
    void TimedAttempt(const std::string& text, std::int32_t elapsedMs);
    QString SpeedShown();

    FakeClock& ticks() { return clock_; }
    // The wall clock the history stamps rows with.
    void SetDay(std::int64_t atMs) { nowMs_ = atMs; }

  private:
    FakeClock clock_{1'000'000, 1};
    std::int64_t nowMs_ = 1'798'000'000'000;
    std::unique_ptr<Program> program_;
};

// A fixed moment to start from (a weekday in 2026), and one day.
inline constexpr std::int64_t kFirstDay = 1'798'000'000'000;
inline constexpr std::int64_t kOneDay = 86'400'000;
