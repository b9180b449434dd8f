// CPU used while the program waits: during the half-second pause after the third right press
// of a key step (real clock), while the main window's menu sits idle in the event loop, and
// while a drill line waits for its next key after a sound. Reported as a share of one core,
// for the whole process (the audio device's thread too) and for the UI thread alone; the
// drill also counts how often any thread of the process woke (context switches).
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/bench_support.h"

namespace bench {

namespace {

constexpr int kPauses = 10;
constexpr int kQuickPauses = 1;
constexpr int kIdleSeconds = 5;
constexpr int kQuickIdleSeconds = 1;
constexpr int kDrillWaitSeconds = 5;
constexpr int kQuickDrillWaitSeconds = 2;
// The sound of the last key has ended and the device has had its quiet second.
constexpr auto kSoundSettles = std::chrono::milliseconds(1700);

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Wall and CPU time of what runs between Begin and End, summed over many stretches.
struct CpuShare {
    double wall = 0;
    double process = 0;
    double uiThread = 0;

    struct Mark {
        Clock::time_point wall;
        double process;
        double uiThread;
    };
    static Mark Now() {
        return {Clock::now(), CpuSeconds(CLOCK_PROCESS_CPUTIME_ID),
                CpuSeconds(CLOCK_THREAD_CPUTIME_ID)};
    }
    double Add(const Mark& begin) {
        const Mark end = Now();
        const double took = std::chrono::duration<double>(end.wall - begin.wall).count();
        wall += took;
        process += end.process - begin.process;
        uiThread += end.uiThread - begin.uiThread;
        return took;
    }
    void Report(benchmark::State& state) const {
        if (wall <= 0) return;
        state.counters["process_cpu_percent"] = 100 * process / wall;
        state.counters["ui_thread_cpu_percent"] = 100 * uiThread / wall;
    }
};

// Voluntary and forced context switches of each thread of this process so far, by thread.
std::map<std::string, long long> WakeupsByThread() {
    std::map<std::string, long long> wakeups;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:")) {
                wakeups[task.path().filename()] += std::stoll(line.substr(line.find(':') + 1));
            }
        }
    }
    return wakeups;
}

// Threads that ended in between are not counted; those that began count from zero.
long long WakeupsSince(const std::map<std::string, long long>& before) {
    long long total = 0;
    for (const auto& [thread, now] : WakeupsByThread()) {
        const auto earlier = before.find(thread);
        total += now - (earlier != before.end() ? earlier->second : 0);
    }
    return total;
}

void RunEventLoopFor(Clock::duration wait) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(wait), &loop,
                       &QEventLoop::quit);
    loop.exec();
}

void DrillWaitingForKey(benchmark::State& state) {
    auto run = StartAtMainWindow();
    if (!run) return state.SkipWithError("the program did not start");
    MainWindow& w = *run->program->main;
    QWidget* window = w.frmType.get();
    QWidget* display = Find(window, "picDisplay");
    Click(Find(window, "cmdMenu(2)"));
    Click(Find(window, "cmdOK"));
    Drain();
    const int seconds = static_cast<int>(state.range(0));
    CpuShare share;
    long long wakeups = 0;
    for (auto _ : state) {
        KeyDown(display, w.input.expectedKey);  // a right key: its ding opens the device
        KeyUp(display, w.input.expectedKey);
        RunEventLoopFor(kSoundSettles);
        const auto before = WakeupsByThread();
        const auto begin = CpuShare::Now();
        RunEventLoopFor(std::chrono::seconds(seconds));
        state.SetIterationTime(share.Add(begin));
        wakeups += WakeupsSince(before);
    }
    share.Report(state);
    if (share.wall > 0) state.counters["wakeups_per_second"] = wakeups / share.wall;
}

void DuringKeyStepPause(benchmark::State& state) {
    auto run = StartAtMainWindow();
    if (!run) return state.SkipWithError("the program did not start");
    MainWindow& w = *run->program->main;
    QWidget* window = w.frmType.get();
    QWidget* display = Find(window, "picDisplay");
    Click(Find(window, "cmdMenu(1)"));
    Click(Find(window, "cmdOK"));
    Drain();
    CpuShare share;
    for (auto _ : state) {
        while (w.input.pressCount < 2) {
            KeyDown(display, w.input.expectedKey);
            KeyUp(display, w.input.expectedKey);
        }
        const int code = w.input.expectedKey;
        const auto begin = CpuShare::Now();
        KeyDown(display, code);  // the third: the pause runs inside its handler
        state.SetIterationTime(share.Add(begin));
        KeyUp(display, code);
        Drain();
        if (w.input.pressCount != 0) return state.SkipWithError("the key step did not end");
    }
    share.Report(state);
}

void IdleAtMenu(benchmark::State& state) {
    auto run = StartAtMainWindow();
    if (!run) return state.SkipWithError("the program did not start");
    const int seconds = static_cast<int>(state.range(0));
    CpuShare share;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
        const auto begin = CpuShare::Now();
        loop.exec();
        state.SetIterationTime(share.Add(begin));
    }
    share.Report(state);
}

}  // namespace

void RegisterCpuUseBenchmarks(const RunLength& length) {
    RegisterTimed("CpuUse/DuringKeyStepPause", &DuringKeyStepPause, benchmark::kMillisecond, length,
                  {kPauses, kQuickPauses});
    RegisterTimed("CpuUse/IdleAtMenu", &IdleAtMenu, benchmark::kMillisecond, length, {1, 1})
        ->Arg(length.quick ? kQuickIdleSeconds : kIdleSeconds);
    RegisterTimed("CpuUse/DrillWaitingForKey", &DrillWaitingForKey, benchmark::kMillisecond, length,
                  {1, 1})
        ->Arg(length.quick ? kQuickDrillWaitSeconds : kDrillWaitSeconds);
}

}  // namespace bench
