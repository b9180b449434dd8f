// The scale policy: which scale a run starts at, what each of the parent's keys does, and
// remembering the choice in the preferences. The platform layer does the drawing.
#include "app/operations/window_scale.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <charconv>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/operations/preferences.h"
#include "app/program.h"
#include "app/state/main_window.h"
#include "platform/files.h"
#include "platform/scaled_style.h"
#include "platform/screen_scale.h"
#include "platform/side_window.h"
#include "platform/window.h"

namespace {

constexpr double kRoomShare = 0.9;     // of the work area, so the window never fills it
constexpr int kRememberedLength = 16;  // characters read at most: "2.25" and a line end

// The main window in the layout's pixels, the same at every scale.
constexpr int kMainWidth = kMainWindowWidth / platform::kTwipsPerPixel;
constexpr int kMainHeight = kMainWindowHeight / platform::kTwipsPerPixel;

// The window whose screen decides: the main window once it is on the screen, else the About
// box; before either is shown, the primary screen.
const QWidget* DecidingWindow(const Program& program) {
    if (program.main && !program.main->frmType->isHidden()) return program.main->frmType.get();
    if (program.about) return program.about->frmAbout.get();
    return nullptr;
}

QRect WorkAreaFor(const Program& program) {
    if (const QWidget* window = DecidingWindow(program)) return platform::WorkArea(*window);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

double FittingScale(const Program& program) {
    const QRect work = WorkAreaFor(program);
    return platform::LargestFittingScale(kMainWidth, kMainHeight, work.width() * kRoomShare,
                                         work.height() * kRoomShare);
}

// The largest step at which the main window, frame and all, fits the whole work area: the
// most Ctrl+plus gives, and the most a choice kept for this screen gives.
double LargestScaleInWorkArea(const Program& program) {
    const QRect work = WorkAreaFor(program);
    QSize frame;
    if (const QWidget* window = DecidingWindow(program))
        frame = window->frameGeometry().size() - window->size();
    return platform::LargestFittingScale(kMainWidth, kMainHeight, work.width() - frame.width(),
                                         work.height() - frame.height());
}

// The screen a choice is made on, as "1920x1080": a choice belongs to its screen's size.
std::string ScreenSizeText(const Program& program) {
    const QWidget* window = DecidingWindow(program);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = window != nullptr ? platform::ScreenArea(*window)
                                         : (screen != nullptr ? screen->geometry() : QRect());
    return std::to_string(area.width()) + "x" + std::to_string(area.height());
}

double FullScreenScale(const Program& program) {
    const QRect screen = platform::ScreenArea(*program.main->frmType);
    return platform::LargestFittingScale(kMainWidth, kMainHeight, screen.width(), screen.height());
}

bool MainWindowShown(const Program& program) {
    return program.main && program.main->startup.loaded && !program.main->frmType->isHidden();
}

// A number from 1 to 4 on the first line of `text`; 0 when there is none, or it is anything
// else, so a damaged value only means the fit.
double ScaleFromText(std::string_view text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    double value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size()) return 0;
    if (!(value >= platform::kSmallestScale && value <= platform::kLargestScale)) return 0;
    return platform::ToScaleStep(value);
}

// The file that kept the choice before the preferences did: still read while the preferences
// hold no choice, so a family's remembered size is not lost, and removed once they do.
double ReadEarlierScaleFile(const std::filesystem::path& file) {
    std::ifstream in;
    std::string problem;
    if (!platform::OpenForReading(file.string(), in, problem)) return 0;
    char text[kRememberedLength + 1] = {};
    in.read(text, kRememberedLength);
    return ScaleFromText(std::string_view(text, static_cast<std::size_t>(in.gcount())));
}

// Only our own file: a folder or anything else of that name is not ours to remove.
void RemoveEarlierScaleFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored))) {
        std::filesystem::remove(file, ignored);
    }
}

// A choice kept with the screen it was made on holds on a screen of that size only, and no
// larger than fits there now; one kept before screens were recorded holds as it always did.
double RememberedScale(const Program& program) {
    const Preferences& preferences = program.settings.preferences;
    const std::string kept = GetPreference(preferences, kWindowScale);
    if (kept.empty()) return ReadEarlierScaleFile(program.scale.earlierFile);
    const std::string screen = GetPreference(preferences, kWindowScaleScreen);
    if (screen.empty()) return ScaleFromText(kept);
    if (screen != ScreenSizeText(program)) return 0;
    const double chosen = ScaleFromText(kept);
    return chosen > 0 ? std::min(chosen, LargestScaleInWorkArea(program)) : 0;
}

// The choice is a convenience: when it cannot be kept, the run goes on at it and says so
// on the console only, rather than interrupt a child with a message box.
void Remember(Program& program) {
    const WindowScale& scale = program.scale;
    Preferences& preferences = program.settings.preferences;
    if (scale.chosen == 0) {
        if (HasPreference(preferences, kWindowScale.name) ||
            HasPreference(preferences, kWindowScaleScreen.name)) {
            ForgetPreference(preferences, kWindowScale.name);
            ForgetPreference(preferences, kWindowScaleScreen.name);
            KeepPreferences(preferences);
        }
        RemoveEarlierScaleFile(scale.earlierFile);
        return;
    }
    char text[kRememberedLength] = {};
    const auto result = std::to_chars(text, text + sizeof(text), scale.chosen);
    SetPreference(preferences, kWindowScale, std::string_view(text, result.ptr - text));
    SetPreference(preferences, kWindowScaleScreen, ScreenSizeText(program));
    // Unless kept, the earlier file, if any, still holds the last choice that was.
    if (KeepPreferences(preferences)) RemoveEarlierScaleFile(scale.earlierFile);
}

// Every window at the scale the state asks for, each keeping its centre.
void Apply(Program& program) {
    const bool fullScreen = program.scale.fullScreen && MainWindowShown(program);
    const double windowed = program.scale.chosen > 0 ? program.scale.chosen : FittingScale(program);
    platform::SetScreenScale(fullScreen ? FullScreenScale(program) : windowed);
    platform::UseStyleForScreenScale();
    if (program.about) program.about->frmAbout->FollowScreenScale();
    if (program.main) program.main->frmType->SetFullScreen(fullScreen);
    platform::FollowScaleInSideWindows();
}

// Ctrl+plus stops at the largest step that fits the work area, and a window already larger
// (a --scale of the parent's) only ever shrinks.
void Step(Program& program, double by) {
    if (program.scale.fullScreen) return;  // full screen already has the largest that fits
    const double now = platform::ScreenScale();
    const double next = platform::ToScaleStep(now + by);
    if (by > 0 && next > LargestScaleInWorkArea(program)) return;
    program.scale.chosen = next;
    Remember(program);
    Apply(program);
}

}  // namespace

void ChooseStartScale(Program& program, const std::filesystem::path& settingsFolder) {
    const StartOptions& options = program.options;
    WindowScale& scale = program.scale;
    scale.earlierFile = settingsFolder / kEarlierScaleFile;
    scale.chosen =
        options.scale > 0 ? platform::ToScaleStep(options.scale) : RememberedScale(program);
    scale.fullScreen = options.fullScreen;
    platform::SetScreenScale(scale.chosen > 0 ? scale.chosen : FittingScale(program));
    platform::UseStyleForScreenScale();
    Program* p = &program;
    scale.keys = std::make_unique<platform::ScaleKeyWatch>(
        [p](platform::ScaleKey key) { HandleScaleKey(*p, key); });
}

void HandleScaleKey(Program& program, platform::ScaleKey key) {
    WindowScale& scale = program.scale;
    switch (key) {
        case platform::ScaleKey::kLarger:
            return Step(program, platform::kScaleStep);
        case platform::ScaleKey::kSmaller:
            return Step(program, -platform::kScaleStep);
        case platform::ScaleKey::kFit:
            if (scale.fullScreen) return;
            scale.chosen = 0;
            Remember(program);
            return Apply(program);
        case platform::ScaleKey::kFullScreen:
            scale.fullScreen = !scale.fullScreen;
            return Apply(program);
        case platform::ScaleKey::kLeaveFullScreen:
            if (!scale.fullScreen) return;
            scale.fullScreen = false;
            return Apply(program);
        case platform::ScaleKey::kNone:
            return;
    }
}

void ShowMainWindowAsChosen(Program& program) {
    if (program.scale.fullScreen) Apply(program);
}
