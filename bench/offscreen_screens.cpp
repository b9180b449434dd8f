/*
 * Describes two side-by-side screens in a temporary JSON file and builds the platform string that
 * points Qt at it. The OffscreenScreens object must exist, and its string be in QT_QPA_PLATFORM,
 * before the QApplication is constructed, because Qt picks its platform then. The other functions
 * need that application running and find the second screen by name alone.
 */
#include "bench/offscreen_screens.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/bench_support.h"

namespace bench {

namespace {

// Must stay equal to the second screen's name in kScreens, or LargeScreen finds nothing.
constexpr const char* kLargeScreenName = "large";

// The first screen is the offscreen platform's default one as Qt 6.4 makes it, name and all,
// so the benchmarks on it run as they did before there was a second.
constexpr const char* kScreens = R"({"screens": [
    {"name": "", "x": 0, "y": 0, "width": 800, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "large", "x": 800, "y": 0, "width": 1920, "height": 1080,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
)";

// Null when the plain platform is in use, so callers must check.
QScreen* LargeScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(kLargeScreenName)) return screen;
    }
    return nullptr;
}

std::string Describe(const QScreen& screen) {
    const QRect area = screen.geometry();
    return std::to_string(area.width()) + "x" + std::to_string(area.height()) + " at " +
           std::to_string(static_cast<int>(screen.logicalDotsPerInch())) + " dpi";
}

}  // namespace

// Each early return leaves platform_ at its default, "offscreen".
OffscreenScreens::OffscreenScreens() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return;
    std::string name = (folder / "plinkety-bench-screens-XXXXXX").string();
    // The platform's options are split at colons, so the file's name must have none.
    if (name.find(':') != std::string::npos) return;
    // mkstemp creates the file and replaces the X's inside name itself, so name is the real path
    // from here on.
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return;
    close(descriptor);
    // Set before writing, so the destructor removes the file even if the write fails.
    file_ = name;
    std::ofstream out(file_);
    out << kScreens;
    if (out.flush()) platform_ = "offscreen:configfile=" + name;
}

OffscreenScreens::~OffscreenScreens() {
    std::error_code ignored;
    if (!file_.empty()) std::filesystem::remove(file_, ignored);
}

void ReportScreens() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) benchmark::AddCustomContext("primary screen", Describe(*primary));
    if (const QScreen* large = LargeScreen()) {
        benchmark::AddCustomContext("large screen", Describe(*large));
    }
}

bool MoveToLargeScreen(QWidget* window) {
    QScreen* large = LargeScreen();
    if (large == nullptr) {
        std::fprintf(stderr, "There is no large screen to move the window to.\n");
        return false;
    }
    // The frame is centred, not the client area, because move() places a top-level window by its
    // frame's corner.
    QRect frame = window->frameGeometry();
    frame.moveCenter(large->availableGeometry().center());
    window->move(frame.topLeft());
    Drain();
    if (window->screen() == large) return true;
    std::fprintf(stderr, "The window did not move to the large screen.\n");
    return false;
}

}  // namespace bench
