// The screens the benchmarks run on, on Qt's offscreen platform: its own default screen,
// unchanged, as the primary, where every benchmark runs; and beside it a large screen for a
// window scale the default one cannot hold, since Ctrl+plus stops at the largest step that
// fits the window's screen. This only describes and finds the screens; which benchmark uses
// the large one is that benchmark's choice.
#pragma once

#include <filesystem>
#include <string>

class QScreen;
class QWidget;

namespace bench {

// The description of both screens in a temporary file for as long as this lives, and the
// platform that reads it; the plain platform, with its default screen only, when the file
// could not be written.
class OffscreenScreens {
  public:
    OffscreenScreens();
    ~OffscreenScreens();
    OffscreenScreens(const OffscreenScreens&) = delete;
    OffscreenScreens& operator=(const OffscreenScreens&) = delete;

    // The value for QT_QPA_PLATFORM.
    const std::string& Platform() const { return platform_; }

  private:
    std::filesystem::path file_;
    std::string platform_ = "offscreen";
};

// Names every screen in the run's context, so each report says what its figures ran on.
void ReportScreens();

// Moves a shown top-level window to the middle of the large screen; false, said on the
// console, when there is no large screen or the window did not get there.
bool MoveToLargeScreen(QWidget* window);

}  // namespace bench
