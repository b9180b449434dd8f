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

void Report(benchmark::State& state, const Samples& times, double first) {
    times.Report(state, "ms");
    state.counters["first_ms"] = first;
}

void AboutBoxPainted(benchmark::State& state) {
    Samples times;
    static double first = -1;
    for (auto _ : state) {
        Run run;
        const auto start = Clock::now();
        run.program = StartProgram(run.folder.path());
        if (!run.program || !WaitUntilPainted(run.program->about->frmAbout.get())) {
            return state.SkipWithError("the About box was not painted");
        }
        const double took = MillisecondsSince(start);
        state.SetIterationTime(took / 1000.0);
        times.Add(took);
        if (first < 0) first = took;
    }
    Report(state, times, first);
}

void MainWindowPainted(benchmark::State& state) {
    Samples times;
    static double first = -1;
    for (auto _ : state) {
        auto run = StartAtAboutBox();
        if (!run) return state.SkipWithError("the About box was not painted");
        QWidget* ok = Find(run->program->about->frmAbout.get(), "Command1");
        const auto start = Clock::now();
        Click(ok);
        if (!run->program->main || !WaitUntilPainted(run->program->main->frmType.get())) {
            return state.SkipWithError("the main window was not painted");
        }
        const double took = MillisecondsSince(start);
        state.SetIterationTime(took / 1000.0);
        times.Add(took);
        if (first < 0) first = took;
    }
    Report(state, times, first);
}

}  // namespace

void RegisterStartupBenchmarks(const RunLength& length) {
    for (auto [name, function] : {std::pair{"Startup/AboutBoxPainted", &AboutBoxPainted},
                                  std::pair{"Startup/MainWindowPainted", &MainWindowPainted}}) {
        auto* benchmark = benchmark::RegisterBenchmark(name, function);
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
        SetCount(benchmark, length, kStarts, kQuickStarts);
    }
}

}  // namespace bench
