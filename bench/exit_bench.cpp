// plinkety_exit_bench: what Exit costs with no history, one year and ten years of it, on Qt's
// offscreen platform. Each run starts the program from a fresh folder, puts the history in and
// flushes it to the disk (a history used for years is not a file just written), goes past the
// About box, and then either clicks Exit at once or first types half a Character Drill line,
// so that Exit has the line's presses to write. Timed: the click until the event loop has
// ended, and the program's teardown after it. The runs go in a shuffled order, one after
// another; the figures are medians and 90th percentiles, for people to read.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "progress/history_keeper.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/support/controls.h"
#include "tests/support/event_loop.h"
#include "tests/support/harness_problem.h"
#include "tests/support/keys.h"
#include "tests/support/running_program.h"
#include "tests/support/year_of_typing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kLastDayMs = 1'798'000'000'000;
constexpr int kDaysOfAYear = 365;

enum class Before { kNothing, kHalfALine, kALine, kProgressWindow };
const char* const kBeforeNames[] = {"nothing", "half line", "a line", "progress"};

struct Case {
    int years;
    Before before;  // what the child did between the About box and Exit
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each length of history written once, in a folder of its own.
const fs::path& HistoryOf(int years, std::vector<std::unique_ptr<ProgramFolder>>& kept) {
    static std::map<int, fs::path> files;
    auto found = files.find(years);
    if (found != files.end()) return found->second;
    kept.push_back(std::make_unique<ProgramFolder>());
    WriteDaysOfTyping(kept.back()->path(), kLastDayMs, years * kDaysOfAYear);
    return files[years] = kept.back()->path() / progress::kHistoryFileName;
}

void CopyFlushed(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    const int fd = ::open(to.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct Times {
    double exitMs = -1;
    double teardownMs = -1;
};

Times OneRun(const Case& c, std::vector<std::unique_ptr<ProgramFolder>>& kept) {
    ProgramFolder folder;
    if (c.years > 0)
        CopyFlushed(HistoryOf(c.years, kept), folder.path() / progress::kHistoryFileName);
    std::unique_ptr<Program> program = StartIn(folder.path());
    if (!program || !PassAboutBox(*program)) return {};
    MainWindow& w = *program->main;
    QWidget* window = w.frmType.get();
    if (c.before == Before::kHalfALine || c.before == Before::kALine) {
        Click(Find(window, "cmdMenu(2)"));
        Click(Find(window, "cmdOK"));
        const int presses = c.before == Before::kALine ? 1000 : 10;
        for (int i = 0; i < presses && w.input.typingEnabled == 1; ++i) {
            QWidget* focused = window->focusWidget();
            PressKey(focused ? focused : window, w.input.expectedKey);
        }
        // A whole line ends with its result shown; half a line is still being typed.
        if ((w.input.typingEnabled == 1) != (c.before == Before::kHalfALine)) return {};
    }
    if (c.before == Before::kProgressWindow) {
        OpenProgressWindow(w);
        progress::ProgressWindow* shown = ProgressWindowOf(w);
        while (shown && shown->Reading()) QApplication::processEvents();
        if (shown) shown->window()->hide();
    }
    QApplication::processEvents();
    Times times;
    const auto clicked = Clock::now();
    const int status = RunInEventLoop([window] { Click(Find(window, "cmdExit")); });
    times.exitMs = MsSince(clicked);
    const auto tearing = Clock::now();
    program.reset();
    times.teardownMs = MsSince(tearing);
    if (status != 0) return {};
    return times;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[rank];
}

}  // namespace

void ReportHarnessProblem(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // --history FOLDER YEARS: only writes that history, for a measure of the real program.
    if (argc == 4 && std::string(argv[1]) == "--history") {
        WriteDaysOfTyping(argv[2], kLastDayMs, std::atoi(argv[3]) * kDaysOfAYear);
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<ProgramFolder>> kept;

    std::vector<Case> cases;
    for (Before before :
         {Before::kNothing, Before::kHalfALine, Before::kALine, Before::kProgressWindow}) {
        for (int years : {0, 1, 10}) cases.push_back({years, before});
    }
    for (const Case& c : cases) {
        if (c.years > 0) HistoryOf(c.years, kept);
    }
    std::vector<std::size_t> order;
    for (int r = 0; r < runs; ++r) {
        for (std::size_t i = 0; i < cases.size(); ++i) order.push_back(i);
    }
    std::mt19937 shuffle(12345);
    std::shuffle(order.begin(), order.end(), shuffle);

    std::map<std::size_t, std::vector<double>> exits;
    std::map<std::size_t, std::vector<double>> teardowns;
    for (std::size_t i : order) {
        const Times t = OneRun(cases[i], kept);
        if (t.exitMs < 0) {
            std::fprintf(stderr, "a run did not reach its Exit\n");
            return 1;
        }
        exits[i].push_back(t.exitMs);
        teardowns[i].push_back(t.teardownMs);
    }
    std::printf("%-6s %-10s %14s %14s %16s %16s\n", "years", "before", "exit_ms_p50", "exit_ms_p90",
                "teardown_ms_p50", "teardown_ms_p90");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::printf("%-6d %-10s %14.2f %14.2f %16.2f %16.2f\n", cases[i].years,
                    kBeforeNames[static_cast<int>(cases[i].before)], Percentile(exits[i], 0.5),
                    Percentile(exits[i], 0.9), Percentile(teardowns[i], 0.5),
                    Percentile(teardowns[i], 0.9));
    }
    return 0;
}
