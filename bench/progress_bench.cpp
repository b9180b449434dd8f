// The progress history's costs, with a year of daily use in the history file (twenty
// Character Drill lines, ten Word Drill lines and five timed attempts a day, 87,600 wrong
// keys): "Your progress" opened from the main window until it has been painted, the first
// time in a run (the file opened, the window built) and again; and the write at the end of a
// drill line (one result, its wrong keys and the day's presses, one transaction). The key
// presses themselves are measured with the history attached by the key-press benchmarks.
#include <QWidget>
#include <filesystem>

#include "bench/bench_support.h"
#include "progress/history_keeper.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/support/year_of_typing.h"

namespace bench {

namespace {

constexpr int kOpens = 20;
constexpr int kQuickOpens = 2;
constexpr int kWrites = 200;
constexpr int kQuickWrites = 5;
constexpr std::int64_t kToday = 1'798'000'000'000;

// One year written once per process and copied into each run's folder.
const std::filesystem::path& YearFile() {
    static ProgramFolder folder;
    static const bool written = (WriteYearOfTyping(folder.path(), kToday), true);
    (void)written;
    static const std::filesystem::path file = folder.path() / progress::kHistoryFileName;
    return file;
}

std::unique_ptr<Run> RunWithAYear() {
    auto run = StartAtMainWindow();
    if (!run) return nullptr;
    std::filesystem::copy_file(YearFile(), run->folder.path() / progress::kHistoryFileName,
                               std::filesystem::copy_options::overwrite_existing);
    return run;
}

double OpenAndPaint(MainWindow& w) {
    const auto start = Clock::now();
    OpenProgressWindow(w);
    progress::ProgressWindow* window = ProgressWindowOf(w);
    if (!window || !WaitUntilPainted(window->window())) return -1;
    return MicrosecondsSince(start) / 1000.0;
}

void OpenWithAYear(benchmark::State& state) {
    Samples first;
    Samples again;
    YearFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto run = RunWithAYear();
        state.ResumeTiming();
        if (!run) return state.SkipWithError("the main window did not open");
        MainWindow& w = *run->program->main;
        const double cold = OpenAndPaint(w);
        ProgressWindowOf(w)->window()->hide();
        const double warm = OpenAndPaint(w);
        if (cold < 0 || warm < 0) return state.SkipWithError("the window was not painted");
        state.SetIterationTime(cold / 1000.0);
        first.Add(cold);
        again.Add(warm);
    }
    first.Report(state, "first_ms");
    again.Report(state, "again_ms");
}

HeldHistory ALine(std::int64_t at) {
    HeldHistory held;
    FinishedResult line;
    line.mode = 2;
    line.characters = 21;
    line.elapsedMs = 40'000;
    line.shownSpeed = 6;
    line.judged = true;
    held.results.push_back({at, line, 22, 3});
    for (int k = 0; k < 3; ++k) held.wrongKeys.push_back({at, 2, 'f', 'g'});
    for (char key : std::string("asdfghjkl;")) held.tallies[{"2026-12-24", 2, key}] = {2, 0};
    return held;
}

void WriteALine(benchmark::State& state) {
    ProgramFolder folder;
    std::filesystem::copy_file(YearFile(), folder.path() / progress::kHistoryFileName);
    progress::HistoryDatabase db(folder.path() / progress::kHistoryFileName);
    Samples times;
    std::int64_t at = kToday;
    db.Write(ALine(at));  // the file opened once, as by a run's first result
    for (auto _ : state) {
        const HeldHistory held = ALine(++at);
        const auto start = Clock::now();
        const progress::HistoryProblem problem = db.Write(held);
        const double took = MicrosecondsSince(start);
        if (problem.outcome != progress::HistoryOutcome::kDone)
            return state.SkipWithError(problem.message.c_str());
        state.SetIterationTime(took / 1e6);
        times.Add(took);
    }
    times.Report(state, "us");
}

}  // namespace

void RegisterProgressBenchmarks(const RunLength& length) {
    RegisterTimed("Progress/OpenWithAYear", &OpenWithAYear, benchmark::kMillisecond, length,
                  {kOpens, kQuickOpens});
    RegisterTimed("Progress/WriteALineIntoAYear", &WriteALine, benchmark::kMicrosecond, length,
                  {kWrites, kQuickWrites});
}

}  // namespace bench
