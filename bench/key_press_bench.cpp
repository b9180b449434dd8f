// The cost of one key press on the real main window: from the key event reaching picDisplay
// to the handler's return ("handled"), and on until the event loop has painted everything the
// press changed ("painted"). A right key in a Character Drill line, a wrong key there, and a
// right key in Keyboard Practice's key steps, whose half-second pause is cut short by a tick
// source that jumps a second on every reading. The manual time of each iteration is the
// painted time; the final Enter of a line, which waits for its fanfare, is not timed.
#include <QApplication>
#include <QTest>
#include <cstdint>

#include "bench/bench_support.h"
#include "bench/offscreen_screens.h"
#include "platform/screen_scale.h"
#include "platform/ticks.h"

namespace bench {

namespace {

constexpr int kPresses = 10'000;
constexpr int kQuickPresses = 30;
// Every row and Shift, so a line moves the row arrow and lights Shift keys as well.
constexpr const char* kEveryRowWithShift = "1,1,1,1,1";

struct PressTimes {
    Samples handled;
    Samples painted;
};

void TimedPress(benchmark::State& state, QWidget* display, int code, PressTimes& times) {
    const auto start = Clock::now();
    KeyDown(display, code);
    const double handled = MicrosecondsSince(start);
    Drain();
    const double painted = MicrosecondsSince(start);
    state.SetIterationTime(painted / 1e6);
    times.handled.Add(handled);
    times.painted.Add(painted);
    KeyUp(display, code);
    Drain();
}

void Report(benchmark::State& state, const PressTimes& times) {
    times.handled.Report(state, "handled_us");
    times.painted.Report(state, "painted_us");
    state.counters["presses"] = static_cast<double>(times.painted.Count());
}

// The windows at `scale`, set with the parent's keys: all the way down, then up in quarters.
void SetScale(QWidget* window, double scale) {
    for (int i = 0; i < 12; ++i) QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    for (double at = 1; at < scale; at += 0.25) {
        QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    }
    Drain();
}

// The main window at a Character Drill line, with picDisplay holding the focus. At its own
// size on the primary screen, as every other benchmark; larger on the large screen, since
// the primary holds no more than 1.25.
struct DrillScreen {
    std::unique_ptr<Run> run;
    QWidget* window = nullptr;
    QWidget* display = nullptr;

    bool Open(double scale = 1) {
        run = StartAtMainWindow(kEveryRowWithShift);
        if (!run) return false;
        window = run->program->main->frmType.get();
        if (scale > 1 && !MoveToLargeScreen(window)) return false;
        SetScale(window, scale);
        if (platform::ScreenScale() != scale) return false;
        display = Find(window, "picDisplay");
        Click(Find(window, "cmdMenu(2)"));
        return NewLine();
    }
    // Stop, then Character Drill and OK again: a fresh line without its fanfare.
    bool NewLine() {
        Click(Find(window, "cmdStop(1)"));
        Click(Find(window, "cmdMenu(2)"));
        Click(Find(window, "cmdOK"));
        Drain();
        return QApplication::focusWidget() == display && w().input.typingEnabled == 1;
    }
    MainWindow& w() { return *run->program->main; }
    bool AtFinalEnter() { return w().drill.drillPos >= w().drill.drillLength - 1; }
};

// The argument is the window scale times 4: 4 is the layout's own size, 8 twice it.
void RightKeyInDrill(benchmark::State& state) {
    DrillScreen screen;
    if (!screen.Open(state.range(0) / 4.0)) {
        return state.SkipWithError("the Character Drill did not start");
    }
    PressTimes times;
    for (auto _ : state) {
        if (screen.AtFinalEnter() && !screen.NewLine()) {
            return state.SkipWithError("a new drill line did not start");
        }
        TimedPress(state, screen.display, screen.w().input.expectedKey, times);
    }
    Report(state, times);
}

void WrongKeyInDrill(benchmark::State& state) {
    DrillScreen screen;
    if (!screen.Open()) return state.SkipWithError("the Character Drill did not start");
    PressTimes times;
    for (auto _ : state) {
        const int wrong = screen.w().input.expectedKey == 'q' ? 'p' : 'q';
        TimedPress(state, screen.display, wrong, times);
    }
    if (screen.w().drill.drillPos != 0) state.SkipWithError("a wrong key moved the line on");
    Report(state, times);
}

// Keyboard Practice asks for each key three times; the third press also pauses and shows the
// next finger, so those presses are reported apart as well.
void RightKeyInKeyStep(benchmark::State& state) {
    auto run = StartAtMainWindow();
    if (!run) return state.SkipWithError("the program did not start");
    // Every reading a second later: the half-second pause ends at its first look at the clock.
    std::uint32_t now = 1'000'000;
    SetTickSource([&now] { return now += 1000; });
    MainWindow& w = *run->program->main;
    QWidget* window = w.frmType.get();
    Click(Find(window, "cmdMenu(1)"));
    Click(Find(window, "cmdOK"));
    Drain();
    QWidget* display = Find(window, "picDisplay");
    if (QApplication::focusWidget() != display || w.input.keyStepActive != 1) {
        SetTickSource(nullptr);
        return state.SkipWithError("Keyboard Practice did not start");
    }
    PressTimes times;
    Samples stepEnds;
    for (auto _ : state) {
        const bool completesStep = w.input.pressCount == 2;
        TimedPress(state, display, w.input.expectedKey, times);
        if (completesStep) stepEnds.Add(times.painted.Last());
    }
    SetTickSource(nullptr);
    Report(state, times);
    stepEnds.Report(state, "step_end_painted_us");
}

}  // namespace

void RegisterKeyPressBenchmarks(const RunLength& length) {
    for (auto [name, function] : {std::pair{"KeyPress/RightKeyInDrill", &RightKeyInDrill},
                                  std::pair{"KeyPress/WrongKeyInDrill", &WrongKeyInDrill},
                                  std::pair{"KeyPress/RightKeyInKeyStep", &RightKeyInKeyStep}}) {
        auto* benchmark = RegisterTimed(name, function, benchmark::kMicrosecond, length,
                                        {kPresses, kQuickPresses});
        if (function == &RightKeyInDrill) benchmark->ArgName("scale_x4")->Arg(4)->Arg(8);
    }
}

}  // namespace bench
