// What the benchmarks share beyond the tests' harness (tests/support: the temporary program
// folder, the start past the About box, controls and key presses): the program taken to the
// screen a benchmark needs once it has been painted, a wait for the window system to paint what
// changed, and the samples each benchmark gathers, reported as median and 99th percentile
// counters. Nothing here asserts a time; the figures are for people to read.
#pragma once

#include <benchmark/benchmark.h>

#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"
#include "tests/support/program_folder.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// How many times each benchmark runs its body: the full counts, or a quick pass that only
// shows the benchmarks still work.
struct RunLength {
    bool quick = false;
    bool libraryDecides = false;  // --benchmark_min_time was given: no fixed counts
};

// A run of the program in its own folder; empty `program` when it did not start.
struct Run {
    ProgramFolder folder;
    std::unique_ptr<Program> program;
};

// `settings`: the text of plinkety.ini for the run, or null for the shipped one. Null when
// the program did not get there.
std::unique_ptr<Run> StartAtAboutBox(const char* settings = nullptr);    // shown and painted
std::unique_ptr<Run> StartAtMainWindow(const char* settings = nullptr);  // past the About box
// Runs the event loop until it has nothing left to deliver, so every paint that the last
// action queued has been done.
void Drain();
// Runs the event loop until `window` has been painted at least once, or a few seconds passed.
bool WaitUntilPainted(QWidget* window);

double MicrosecondsSince(Clock::time_point start);

// Closes each message box the program opens with OK, after printing it: a damaged data file
// must end its benchmark, not leave the run waiting for a click.
void AnswerMessageBoxes();

// Per-iteration samples of one benchmark, reported as counters.
class Samples {
  public:
    void Add(double value) { values_.push_back(value); }
    std::size_t Count() const { return values_.size(); }
    double Last() const { return values_.empty() ? 0 : values_.back(); }
    double Percentile(double fraction) const;  // nearest rank; 0 when there are none
    // Sets `<prefix>_p50` and `<prefix>_p99` on the state.
    void Report(benchmark::State& state, const std::string& prefix) const;

  private:
    std::vector<double> values_;
};

// Each registers its benchmarks with counts fitting `length`.
void RegisterKeyPressBenchmarks(const RunLength& length);
void RegisterStartupBenchmarks(const RunLength& length);
void RegisterSoundBenchmarks(const RunLength& length);
void RegisterCpuUseBenchmarks(const RunLength& length);
void RegisterProgressBenchmarks(const RunLength& length);

// Registers a benchmark that times itself (SetIterationTime) in `unit`, run `full` times, or
// `quick` times in a quick pass, unless the library was asked to choose; returned for the
// arguments it takes.
struct Counts {
    int full;
    int quick;
};
benchmark::internal::Benchmark* RegisterTimed(const char* name, void (*function)(benchmark::State&),
                                              benchmark::TimeUnit unit, const RunLength& length,
                                              Counts counts);

}  // namespace bench
