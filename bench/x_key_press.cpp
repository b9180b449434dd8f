// plinkety_x_keys [--keys N] [--server-pid PID]: what a right key in a Character Drill line
// costs on a real X server. The program runs on Qt's xcb platform on $DISPLAY (a private
// Xvfb from bench/x_keys), and every key is typed through the X server's test extension, as
// xdotool types, with Shift where the character needs it. Reported per key: CPU of this
// process and of its UI thread, of the X server when its process id is given (from
// /proc/PID/stat, in clock ticks, so only the mean is meaningful), and the paint events and
// pixels the key caused. The final Enter of a line, which waits for its fanfare, is not
// typed: a new line starts instead, untimed. Nothing here asserts a time.
#include <unistd.h>
#include <QApplication>
#include <QPaintEvent>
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
constexpr auto kKeyPatience = std::chrono::seconds(2);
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

// Paint events and the pixels they cover, as the widgets receive them.
class PaintCount : public QObject {
  public:
    long events = 0;
    long pixels = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<long>(rect.width()) * rect.height();
            }
        }
        return false;
    }
};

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

struct Drill {
    std::unique_ptr<bench::Run> run;
    QWidget* window = nullptr;

    MainWindow& w() { return *run->program->main; }
    bool NewLine() {
        Click(Find(window, "cmdStop(1)"));
        Click(Find(window, "cmdMenu(2)"));
        Click(Find(window, "cmdOK"));
        bench::Drain();
        return w().input.typingEnabled == 1;
    }
    bool AtFinalEnter() { return w().drill.drillPos >= w().drill.drillLength - 1; }
};

// Until the program has judged the key and painted what it changed.
bool WaitForKey(Drill& drill, int positionBefore) {
    const auto giveUp = Clock::now() + kKeyPatience;
    while (drill.w().drill.drillPos == positionBefore) {
        if (Clock::now() > giveUp) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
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

}  // namespace

int main(int argc, char** argv) {
    int keys = kDefaultKeys;
    long serverPid = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--keys") == 0) keys = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--server-pid") == 0) serverPid = std::atol(argv[i + 1]);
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
    Drill drill;
    drill.run = bench::StartAtMainWindow(kEveryRowWithShift);
    if (!drill.run) return 1;
    drill.window = drill.w().frmType.get();
    drill.window->activateWindow();
    Click(Find(drill.window, "cmdMenu(2)"));
    if (!drill.NewLine()) return 1;

    PaintCount paints;
    app.installEventFilter(&paints);
    std::vector<double> processCpu, uiCpu, wall, paintEvents, paintPixels;
    const double serverBefore = serverPid > 0 ? ProcessCpuSeconds(serverPid) : -1;
    for (int typed = 0; typed < keys; ++typed) {
        if (drill.AtFinalEnter() && !drill.NewLine()) return 1;
        const int position = drill.w().drill.drillPos;
        const long eventsBefore = paints.events, pixelsBefore = paints.pixels;
        const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double uiBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = Clock::now();
        if (!TypeThroughServer(x, drill.w().input.expectedKey) || !WaitForKey(drill, position)) {
            std::fprintf(stderr, "plinkety_x_keys: key %d was not judged right\n",
                         drill.w().input.expectedKey);
            return 1;
        }
        wall.push_back(bench::MicrosecondsSince(start) / 1000);
        processCpu.push_back((CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) * 1000);
        uiCpu.push_back((CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - uiBefore) * 1000);
        paintEvents.push_back(static_cast<double>(paints.events - eventsBefore));
        paintPixels.push_back(static_cast<double>(paints.pixels - pixelsBefore));
    }
    const double serverAfter = serverPid > 0 ? ProcessCpuSeconds(serverPid) : -1;

    std::printf("%d right keys in Character Drill lines, typed through the X server\n", keys);
    std::printf("  process CPU per key    mean %.3f ms  median %.3f  p99 %.3f\n", Mean(processCpu),
                Percentile(processCpu, 0.5), Percentile(processCpu, 0.99));
    std::printf("  UI thread CPU per key  mean %.3f ms  median %.3f  p99 %.3f\n", Mean(uiCpu),
                Percentile(uiCpu, 0.5), Percentile(uiCpu, 0.99));
    std::printf("  key to painted (wall)  median %.3f ms  p99 %.3f\n", Percentile(wall, 0.5),
                Percentile(wall, 0.99));
    std::printf("  paint events per key   mean %.1f  pixels per key mean %.0f\n", Mean(paintEvents),
                Mean(paintPixels));
    if (serverBefore >= 0 && serverAfter >= 0) {
        std::printf("  X server CPU per key   mean %.3f ms\n",
                    (serverAfter - serverBefore) * 1000 / keys);
    }
    XCloseDisplay(x);
    return 0;
}
