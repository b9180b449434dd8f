// Start-up inside one process: StartProgram until the About box has been painted, and the
// About box's OK until the main window has been painted. The first run of each in the process
// pays for what Qt loads once (fonts, style, pictures) and is reported as `first_ms`; the
// median and 99th percentile cover the later, warm runs too. Copying the data folder and
// closing the windows afterwards are not timed.
#include "app/startup.h"
#include "bench/bench_support.h"

namespace bench {

namespace {

constexpr int kStarts = 30;
constexpr int kQuickStarts = 2;

double MillisecondsSince(Clock::time_point start) {
    return MicrosecondsSince(start) / 1000.0;
}

// The loop both benchmarks share: `prepare` (not timed) gives each iteration its run, or null,
// `step` (timed) returns whether its window was painted. The first time in the process is
// reported as `first_ms`.
template <typename Prepare, typename Step>
void TimeEachStart(benchmark::State& state, double& first, Prepare prepare, Step step) {
    Samples times;
    for (auto _ : state) {
        std::unique_ptr<Run> run = prepare();
        if (!run) return state.SkipWithError("the About box was not painted");
        const auto start = Clock::now();
        if (!step(*run)) return state.SkipWithError("the window was not painted");
        const double took = MillisecondsSince(start);
        state.SetIterationTime(took / 1000.0);
        times.Add(took);
        if (first < 0) first = took;
    }
    times.Report(state, "ms");
    state.counters["first_ms"] = first;
}

void AboutBoxPainted(benchmark::State& state) {
    static double first = -1;
    TimeEachStart(
        state, first, [] { return std::make_unique<Run>(); },
        [](Run& run) {
            run.program = StartProgram(run.folder.path());
            return run.program && WaitUntilPainted(run.program->about->frmAbout.get());
        });
}

void MainWindowPainted(benchmark::State& state) {
    static double first = -1;
    TimeEachStart(
        state, first, [] { return StartAtAboutBox(); },
        [](Run& run) {
            Click(Find(run.program->about->frmAbout.get(), "Command1"));
            return run.program->main && WaitUntilPainted(run.program->main->frmType.get());
        });
}

}  // namespace

void RegisterStartupBenchmarks(const RunLength& length) {
    for (auto [name, function] : {std::pair{"Startup/AboutBoxPainted", &AboutBoxPainted},
                                  std::pair{"Startup/MainWindowPainted", &MainWindowPainted}}) {
        RegisterTimed(name, function, benchmark::kMillisecond, length, {kStarts, kQuickStarts});
    }
}

}  // namespace bench
