// Twenty thousand random key presses and clicks from a fixed seed on the running program, with
// every message box answered as it comes (WILD_SEED and WILD_EVENTS choose another run). After each
// event nothing may have crashed or hung, and the program's own invariants must hold. Run again
// under AddressSanitizer and UndefinedBehaviorSanitizer by tools/extra-checks, where memory misuse
// shows too.
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "drills/program_chance.h"
#include "tests/support/controls.h"
#include "tests/support/fake_clock.h"
#include "tests/support/little_endian.h"
#include "tests/support/message_answerer.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"
#include "tests/support/watchdog.h"
#include "tests/wild/invariants.h"
#include "tests/wild/random_child.h"
#include "tests/wild/wild_run.h"

using namespace std::chrono_literals;

namespace {

// Far above the slowest event (a fanfare played to its end, a message box answered), also
// under the sanitizers; far below what a child would take for a hang.
constexpr auto kEventLimit = 5s;
constexpr std::size_t kEventsShownOnFailure = 25;

// 20 ms of a soft tone, 16-bit mono PCM. Waiting sounds are waited for in real time, which
// over thousands of events would take many minutes with the shipped fanfare and error sound;
// the shipped sounds' own path is tested elsewhere.
std::string ShortWav() {
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 50;
    std::string samples;
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        samples += LittleEndian((i / 25) % 2 == 0 ? 1000u : static_cast<std::uint16_t>(-1000), 2);
    }
    std::string wav = "RIFF";
    wav += LittleEndian(36 + static_cast<std::uint32_t>(samples.size()), 4);
    wav += "WAVEfmt ";
    wav += LittleEndian(16, 4);         // format chunk size
    wav += LittleEndian(1, 2);          // PCM
    wav += LittleEndian(1, 2);          // mono
    wav += LittleEndian(kRate, 4);      // frames per second
    wav += LittleEndian(kRate * 2, 4);  // bytes per second
    wav += LittleEndian(2, 2);          // bytes per frame
    wav += LittleEndian(16, 2);         // bits per sample
    wav += "data";
    wav += LittleEndian(static_cast<std::uint32_t>(samples.size()), 4);
    return wav + samples;
}

std::string Lines(const std::deque<std::string>& lines) {
    std::ostringstream text;
    for (const std::string& line : lines) text << "  " << line << "\n";
    return text.str();
}

// How far the run got, so a run that never reached the deeper states shows it.
struct Reached {
    int linesAndAttemptsFinished = 0;
    int keyStepsCompleted = 0;
    int shiftMessages = 0;

    void Note(const MainWindow& w, bool speedWasShown, bool practiceOkWasShown, int pressesBefore) {
        if (!speedWasShown && w.fraSpeed->isVisible()) ++linesAndAttemptsFinished;
        if (!practiceOkWasShown && w.cmdOKPractice->isVisible()) ++shiftMessages;
        if (pressesBefore == 2 && w.input.pressCount == 0) ++keyStepsCompleted;
    }
};

TEST(WildInput, TwentyThousandRandomEventsBreakNothing) {
    WildRun run;
    std::string problem;
    ASSERT_TRUE(ReadWildRun(std::getenv("WILD_SEED"), std::getenv("WILD_EVENTS"), run, problem))
        << problem;
    std::cout << DescribeWildRun(run) << std::endl;
    ProgramFolder folder;
    folder.Write("tada.wav", ShortWav());
    folder.Write("uhoh.wav", ShortWav());
    // Each reading moves a quarter second on, so the half-second pause ends at once.
    FakeClock clock(1'000'000, 250);
    MessageAnswerer answerer;
    std::unique_ptr<Program> program = StartIn(folder.path());
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(PassAboutBox(*program));
    MainWindow& w = *program->main;
    // The program seeded its chance from the time of day; the run must depend on the seed alone.
    SeedRandom(run.seed);

    Watchdog watchdog(kEventLimit, "the first event");
    RandomChild child(*program, run.seed);
    int event = 0;
    child.announce = [&](const std::string& what) {
        watchdog.Rearm("event " + std::to_string(event) + ", " + what + ", seed " +
                       std::to_string(run.seed));
    };
    std::deque<std::string> recent;
    Reached reached;
    for (event = 1; event <= run.events; ++event) {
        const bool speedWasShown = w.fraSpeed->isVisible();
        const bool practiceOkWasShown = w.cmdOKPractice->isVisible();
        const int pressesBefore = w.input.pressCount;
        recent.push_back(std::to_string(event) + ": " + child.Act());
        QApplication::processEvents();
        if (recent.size() > kEventsShownOnFailure) recent.pop_front();
        reached.Note(w, speedWasShown, practiceOkWasShown, pressesBefore);

        ASSERT_TRUE(w.frmType->isVisible() || program->about->frmAbout->isVisible())
            << "the run ended; the events before:\n"
            << Lines(recent);
        const std::vector<std::string> broken = BrokenInvariants(w);
        ASSERT_TRUE(broken.empty())
            << broken.front() << " (seed " << run.seed << ")\nthe display shows:\n"
            << Printed(w.picDisplay).toStdString() << "\nthe events before:\n"
            << Lines(recent);
    }
    std::cout << "Messages answered: " << answerer.seen().size()
              << "; lines and timed attempts finished: " << reached.linesAndAttemptsFinished
              << "; key steps completed: " << reached.keyStepsCompleted
              << "; Shift messages: " << reached.shiftMessages << "\n";
    // A run that never got anywhere would prove little; a shorter one asked for, to replay a
    // failure, may end before a line does.
    if (run.events >= WildRun{}.events) {
        EXPECT_GT(reached.linesAndAttemptsFinished, 0);
        EXPECT_GT(reached.keyStepsCompleted, 0);
    }
}

}  // namespace
