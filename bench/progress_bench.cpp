// The progress history's costs, with years of daily use in the history file (twenty
// Character Drill lines, ten Word Drill lines and five timed attempts a day, 87,600 wrong
// keys a year): "Your progress" opened from the main window until it has been painted, the
// first time in a run (the file opened, the window built) and again, with one, two, five and
// ten years, to show how it grows; and the write at the end of a drill line into a year (one
// result, its wrong keys and the day's presses, one transaction). The key presses themselves
// are measured with the history attached by the key-press benchmarks.
#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>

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

constexpr int kDaysOfAYear = 365;

// Each length of history written once per process and copied into each run's folder.
std::filesystem::path HistoryFile(int years) {
    static std::map<int, std::unique_ptr<ProgramFolder>> written;
    auto& folder = written[years];
    if (!folder) {
        folder = std::make_unique<ProgramFolder>();
        WriteDaysOfTyping(folder->path(), kToday, years * kDaysOfAYear);
    }
    return folder->path() / progress::kHistoryFileName;
}

const std::filesystem::path& YearFile() {
    static const std::filesystem::path file = HistoryFile(1);
    return file;
}

std::unique_ptr<Run> RunWithYears(int years) {
    const std::filesystem::path history = HistoryFile(years);
    auto run = StartAtMainWindow();
    if (!run) return nullptr;
    std::filesystem::copy_file(history, run->folder.path() / progress::kHistoryFileName,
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

void OpenWithYears(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    Samples first;
    Samples again;
    HistoryFile(years);
    for (auto _ : state) {
        state.PauseTiming();
        auto run = RunWithYears(years);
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
    RegisterTimed("Progress/OpenWithYears", &OpenWithYears, benchmark::kMillisecond, length,
                  {kOpens, kQuickOpens})
        ->Arg(1)
        ->Arg(2)
        ->Arg(5)
        ->Arg(10);
    RegisterTimed("Progress/WriteALineIntoAYear", &WriteALine, benchmark::kMicrosecond, length,
                  {kWrites, kQuickWrites});
}

}  // namespace bench
