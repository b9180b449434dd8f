// How large the two windows are drawn. At start the scale is the parent's: --scale, or the
// choice the Ctrl keys left last time; otherwise the largest quarter step at which the main
// window fits within 90 % of the screen's work area. Ctrl+plus and Ctrl+minus change it by a
// quarter and remember it with the size of the screen it was chosen on (Ctrl+plus no further
// than the largest step that fits the work area; a remembered choice holds only on a screen of
// that size, and no larger than fits it), Ctrl+0 goes back to the fit and forgets; F11 (or
// --full-screen) shows the main window full screen at the largest step that fits the whole screen,
// and F11 or Escape returns; in full screen the Ctrl keys do nothing, as it already has the largest
// step that fits. Both windows always share the one scale. None of this touches an
// activity: the keys never reach the typing handler, and every twip stays as it was.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scale_keys.h"

struct Program;

struct WindowScale {
    double chosen = 0;                  // the parent's scale; 0: the fit
    bool fullScreen = false;            // the main window full screen (once it is shown)
    std::filesystem::path earlierFile;  // where the choice was kept before the preferences
    std::unique_ptr<platform::ScaleKeyWatch> keys;
};

// The small file in the settings folder that kept the choice before the preferences
// (kWindowScale) did. Read while the preferences hold no choice; the next choice the Ctrl
// keys keep there removes it.
inline constexpr const char* kEarlierScaleFile = "window-scale";

// Before the first window is built, so it is built at its scale, from the command line's
// options (program.options) and the remembered choice (program.settings.preferences, loaded
// before); watches the parent's keys.
void ChooseStartScale(Program& program, const std::filesystem::path& settingsFolder);
void HandleScaleKey(Program& program, platform::ScaleKey key);
// Once the main window is shown: full screen when that was asked for at start.
void ShowMainWindowAsChosen(Program& program);
