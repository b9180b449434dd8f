// plinkety_bench: the speed of the real windows on Qt's offscreen platform. With no options
// each benchmark runs its full count (10,000 key presses, 200 sound starts, 30 start-ups);
// --short runs a few of each, to show they still work; --benchmark_min_time leaves the counts
// to the benchmark library (below a second it is a quick pass too). Every other --benchmark_*
// option works as usual.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "bench/bench_support.h"
#include "bench/offscreen_screens.h"

namespace {

// Takes --short out of the arguments, so the library does not see an option it lacks.
bench::RunLength ReadRunLength(int& argc, char** argv) {
    bench::RunLength length;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            length.quick = true;
            continue;
        }
        constexpr std::string_view kMinTime = "--benchmark_min_time=";
        if (std::string_view(argv[i]).starts_with(kMinTime)) {
            length.libraryDecides = true;
            // A fraction of a second asks for a quick pass, which the idle benchmark heeds too.
            if (std::strtod(argv[i] + kMinTime.size(), nullptr) < 1.0) length.quick = true;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return length;
}

}  // namespace

int main(int argc, char** argv) {
    // The same platform and screens on every machine, so figures compare; the sound driver
    // may be chosen.
    const bench::OffscreenScreens screens;
    setenv("QT_QPA_PLATFORM", screens.Platform().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bench::RunLength length = ReadRunLength(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    bench::AnswerMessageBoxes();
    bench::ReportScreens();

    // In this order, so the first start-up of the process is the one measured cold.
    bench::RegisterStartupBenchmarks(length);
    bench::RegisterSoundBenchmarks(length);
    bench::RegisterKeyPressBenchmarks(length);
    bench::RegisterCpuUseBenchmarks(length);
    bench::RegisterProgressBenchmarks(length);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
