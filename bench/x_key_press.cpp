// plinkety_x_keys [--keys N] [--server-pid PID] [--key-times FILE]: what a right key in a Character
// Drill line costs on a real X server, beside its floor: the same characters typed into a bare Qt
// window holding one line edit, in the same run, in alternating blocks so both meet the same
// load. The program runs on Qt's xcb platform on $DISPLAY (a private Xvfb from bench/x_keys),
// and every key is typed through the X server's test extension, as xdotool types, with Shift
// where the character needs it. Reported per key: CPU of this process and of its UI thread,
// of the X server when its process id is given (from /proc/PID/stat, in clock ticks, so only
// the mean is meaningful), the passes in which a window painted (each a flush to the server),
// and the paint events and pixels the key caused. The final Enter of
// a line, which waits for its fanfare, is not typed: a new line starts instead, untimed, and
// the line edit is emptied at a drill line's length, untimed. --key-times writes each key's
// target and its start and end on the monotonic clock, one key a line, for a second watch.
// Nothing here asserts a time.
#include <unistd.h>
#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/state/main_window.h"
#include "bench/bench_support.h"

// Last: Xlib's macros (Bool, Status, CursorShape...) break Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using bench::Clock;

constexpr int kDefaultKeys = 500;
constexpr int kBlock = 100;  // keys typed into one target before the other has its turn
constexpr auto kKeyPatience = std::chrono::seconds(2);
constexpr auto kWakeToLook = std::chrono::milliseconds(100);
constexpr const char* kEveryRowWithShift = "1,1,1,1,1";

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// utime + stime of another process, in seconds; negative when it cannot be read.
double ProcessCpuSeconds(long pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto end = stat.rfind(')');
    if (end == std::string::npos) return -1;
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Types one character through the X server: its key, with Shift held when the keyboard map
// puts the character on the shifted level.
bool TypeThroughServer(Display* x, int code) {
    const KeySym symbol = code == 13 ? XK_Return : static_cast<KeySym>(code);
    const KeyCode key = XKeysymToKeycode(x, symbol);
    if (key == 0) return false;
    const bool shifted = XkbKeycodeToKeysym(x, key, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(x, shift, True, 0);
    XTestFakeKeyEvent(x, key, True, 0);
    XTestFakeKeyEvent(x, key, False, 0);
    if (shifted) XTestFakeKeyEvent(x, shift, False, 0);
    XFlush(x);
    return true;
}

// What a block of keys is typed into: the key to type next, whether the last one arrived,
// and the untimed step that keeps every key alike (a new drill line, an emptied line edit).
class Target {
  public:
    virtual ~Target() = default;
    virtual QWidget* Window() = 0;
    virtual bool Prepare() = 0;
    virtual int NextCode() = 0;
    virtual long Progress() = 0;
    virtual const char* Name() = 0;
};

class DrillTarget : public Target {
  public:
    std::unique_ptr<bench::Run> run;
    std::vector<int> typed;  // the codes, for the floor to type the same

    MainWindow& w() { return *run->program->main; }
    QWidget* Window() override { return w().frmType.get(); }
    bool Prepare() override {
        if (w().drill.drillPos < w().drill.drillLength - 1) return true;
        return NewLine();
    }
    bool NewLine() {
        Click(Find(Window(), "cmdStop(1)"));
        Click(Find(Window(), "cmdMenu(2)"));
        Click(Find(Window(), "cmdOK"));
        bench::Drain();
        return w().input.typingEnabled == 1;
    }
    int NextCode() override {
        typed.push_back(w().input.expectedKey);
        return typed.back();
    }
    long Progress() override { return w().drill.drillPos; }
    const char* Name() override { return "drill"; }
};

class LineEditTarget : public Target {
  public:
    explicit LineEditTarget(const DrillTarget& drill) : drill_(drill) {
        window_.setWindowTitle(QStringLiteral("Line edit floor"));
        window_.setGeometry(0, 0, 400, 60);
        edit_ = new QLineEdit(&window_);
        edit_->setGeometry(10, 10, 380, 40);
        window_.show();
    }
    QWidget* Window() override { return &window_; }
    bool Prepare() override {
        if (edit_->text().size() >= drill_.run->program->main->drill.drillLength) {
            edit_->clear();
            bench::Drain();
        }
        edit_->setFocus();
        return true;
    }
    int NextCode() override {
        const int code = drill_.typed[next_++ % drill_.typed.size()];
        return code == key::kEnter ? 'x' : code;  // Enter would not type into a line edit
    }
    long Progress() override { return edit_->text().size(); }
    const char* Name() override { return "floor"; }

  private:
    const DrillTarget& drill_;
    QWidget window_;
    QLineEdit* edit_ = nullptr;
    std::size_t next_ = 0;
};

// The X server's input focus on `window`, as a click there would give it.
bool Focus(QWidget* window) {
    window->raise();
    window->activateWindow();
    const auto giveUp = Clock::now() + kKeyPatience;
    while (QApplication::activeWindow() != window) {
        if (Clock::now() > giveUp) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    bench::Drain();
    return true;
}

// Until the target has taken the key and painted what it changed.
// Sleeps in the event loop until the key arrives: processEvents with a time limit never
// sleeps but polls again and again, and that polling, not the program, would be counted as
// the key's CPU whenever the server is slow to deliver it. The timer only wakes the wait to
// look at the clock.
bool WaitForKey(Target& target, long progressBefore) {
    const auto giveUp = Clock::now() + kKeyPatience;
    QTimer wake;
    wake.start(kWakeToLook);
    while (target.Progress() == progressBefore) {
        if (Clock::now() > giveUp) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    bench::Drain();
    return true;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// What the keys typed into one target cost, key by key.
struct Costs {
    std::vector<double> process, ui, wall, paintPasses, paintEvents, paintPixels;
    double serverSeconds = 0;
};

// Each key's moments on the monotonic clock, written for a second watch (bench/x_keys
// --sampled counts a sampling profiler's ticks between them); null when not asked for.
std::FILE* keyTimes = nullptr;

double MonotonicSeconds() {
    return CpuSeconds(CLOCK_MONOTONIC);
}

// Paint events and the pixels they cover, as the widgets receive them.
class PaintCount : public QObject {
  public:
    long events = 0;
    long pixels = 0;
    long passes = 0;  // of a window's painting, each ending in one flush to the X server

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow()) {
            ++passes;
        }
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<long>(rect.width()) * rect.height();
            }
        }
        return false;
    }
};

bool TypeBlock(Display* x, Target& target, int keys, const PaintCount& paints, long serverPid,
               Costs& costs) {
    if (!Focus(target.Window())) {
        std::fputs("plinkety_x_keys: the window did not get the input focus\n", stderr);
        return false;
    }
    const double serverBefore = serverPid > 0 ? ProcessCpuSeconds(serverPid) : -1;
    for (int typed = 0; typed < keys; ++typed) {
        if (!target.Prepare()) return false;
        const long progress = target.Progress();
        const int code = target.NextCode();
        const long eventsBefore = paints.events, pixelsBefore = paints.pixels,
                   passesBefore = paints.passes;
        const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double uiBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = Clock::now();
        const double startSeconds = MonotonicSeconds();
        if (!TypeThroughServer(x, code) || !WaitForKey(target, progress)) {
            std::fprintf(stderr, "plinkety_x_keys: key %d was not taken\n", code);
            return false;
        }
        costs.wall.push_back(bench::MicrosecondsSince(start) / 1000);
        costs.process.push_back((CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) * 1000);
        costs.ui.push_back((CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - uiBefore) * 1000);
        costs.paintPasses.push_back(static_cast<double>(paints.passes - passesBefore));
        costs.paintEvents.push_back(static_cast<double>(paints.events - eventsBefore));
        costs.paintPixels.push_back(static_cast<double>(paints.pixels - pixelsBefore));
        if (keyTimes != nullptr) {
            std::fprintf(keyTimes, "%s %.9f %.9f\n", target.Name(), startSeconds,
                         MonotonicSeconds());
        }
    }
    if (serverBefore >= 0) costs.serverSeconds += ProcessCpuSeconds(serverPid) - serverBefore;
    return true;
}

void PrintLine(const char* what, const std::vector<double>& drill,
               const std::vector<double>& floor) {
    std::printf(
        "  %-22s mean %6.3f  median %6.3f  p99 %6.3f  | mean %6.3f  median %6.3f  "
        "p99 %6.3f  | %5.2f\n",
        what, Mean(drill), Percentile(drill, 0.5), Percentile(drill, 0.99), Mean(floor),
        Percentile(floor, 0.5), Percentile(floor, 0.99),
        Mean(floor) > 0 ? Mean(drill) / Mean(floor) : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    int keys = kDefaultKeys;
    long serverPid = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--keys") == 0) keys = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--server-pid") == 0) serverPid = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--key-times") == 0) keyTimes = std::fopen(argv[i + 1], "w");
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Display* x = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (x == nullptr || !XTestQueryExtension(x, &event, &error, &major, &minor)) {
        std::fputs("plinkety_x_keys: no X display with the test extension\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    bench::AnswerMessageBoxes();
    DrillTarget drill;
    drill.run = bench::StartAtMainWindow(kEveryRowWithShift);
    if (!drill.run) return 1;
    Click(Find(drill.Window(), "cmdMenu(2)"));
    if (!drill.NewLine()) return 1;
    LineEditTarget floor(drill);

    PaintCount paints;
    app.installEventFilter(&paints);
    Costs drillCosts, floorCosts;
    // The drill first in every pair of blocks: the floor types the characters it typed.
    for (int done = 0; done < keys; done += kBlock) {
        const int block = std::min(kBlock, keys - done);
        if (!TypeBlock(x, drill, block, paints, serverPid, drillCosts) ||
            !TypeBlock(x, floor, block, paints, serverPid, floorCosts)) {
            return 1;
        }
    }

    std::printf(
        "%d right keys in Character Drill lines, and the same characters typed into a "
        "bare Qt line edit (the floor), through the X server in alternating blocks of "
        "%d\n",
        keys, kBlock);
    std::printf("  %-22s %-44s| %-44s| drill / floor\n", "per key, ms", "drill line", "line edit");
    PrintLine("process CPU", drillCosts.process, floorCosts.process);
    PrintLine("UI thread CPU", drillCosts.ui, floorCosts.ui);
    PrintLine("key to painted (wall)", drillCosts.wall, floorCosts.wall);
    PrintLine("window paint passes", drillCosts.paintPasses, floorCosts.paintPasses);
    PrintLine("paint events", drillCosts.paintEvents, floorCosts.paintEvents);
    std::printf("  %-22s mean %6.0f%34s| mean %6.0f\n", "pixels painted",
                Mean(drillCosts.paintPixels), "", Mean(floorCosts.paintPixels));
    if (serverPid > 0) {
        std::printf("  %-22s mean %6.3f%34s| mean %6.3f\n", "X server CPU",
                    drillCosts.serverSeconds * 1000 / keys, "",
                    floorCosts.serverSeconds * 1000 / keys);
    }
    if (keyTimes != nullptr) std::fclose(keyTimes);
    XCloseDisplay(x);
    return 0;
}
