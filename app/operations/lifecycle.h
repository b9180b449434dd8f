// The steps that load each window and the Exit button that ends the run. Start-up failures
// (the settings file, "key.dat") are shown to the parent in a message naming the file and
// what is wrong with it, and end the run; a missing sound only leaves that sound silent.
#pragma once

#include <string>

#include "app/program.h"
#include "app/state/main_window.h"
#include "app/state/settings.h"
#include "platform/window.h"

// Centres the About box and reads the settings from the run's folders, which start-up found
// before the box was built. False (after the message) when the settings file cannot be read.
bool InitAboutBox(Program& program);

// Seeds chance, loads the sounds, ticks the option boxes from the settings, reads "key.dat"
// and centres the window. False (after the message, with the event loop told to end with
// status 1) when "key.dat" cannot be read.
bool InitMainWindow(MainWindow& w);

void ExitProgram(MainWindow& w);  // the Click of cmdExit

// The window manager's close box. On the main window it ends the run at once, without saving
// the settings; on the About box it does so only while the main window has not been loaded,
// and afterwards it just hides the box.
void MainWindowClosed(MainWindow& w);
void AboutBoxClosed(Program& program);

void CenterOnScreen(platform::Window& window);

// The whole contents of appFolder + name, or the empty string on any failure.
std::string LoadFileBytes(const ProgramSettings& settings, const std::string& name);
