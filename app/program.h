// One run of the program: the settings both windows share, the About box, and the main
// window, which is built and loaded only when the About box's OK is first pressed.
#pragma once

#include <functional>
#include <memory>

#include "app/operations/window_scale.h"
#include "app/state/about_box.h"
#include "app/state/main_window.h"
#include "app/state/settings.h"
#include "app/state/start_options.h"

struct Program {
    Program();
    ~Program();  // closes every window of the run
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    StartOptions options;      // as the command line asked
    ProgramSettings settings;  // with the run's folders (app/operations/folders)
    WindowScale scale;         // app/operations/window_scale: how large both windows are drawn
    std::unique_ptr<AboutBox> about;
    std::unique_ptr<MainWindow> main;
    std::function<void(Program&)> loadMainWindow;  // builds, binds and loads `main`
};
