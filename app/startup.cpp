// Brings a run up as far as the About box. The main window is built, bound and loaded only
// when the About box's OK is first pressed, so a child who never gets past the About box costs
// the program nothing more.
#include "app/startup.h"

#include <QApplication>
#include <csignal>

#include "app/events.h"
#include "app/operations/lifecycle.h"
#include "app/operations/mode_controller.h"
#include "app/operations/preferences.h"
#include "app/operations/window_scale.h"
#include "platform/control.h"
#include "platform/fonts.h"
#include "platform/scaled_style.h"
#include "progress/progress.h"

// The pictures are compiled into this static library, whose resource table the linker would
// drop as unreferenced; this reference keeps it. Outside any namespace, as the macro asks.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

void PrepareApplication() {
    RegisterPictures();
    platform::RegisterFontSubstitutions();
    // The same look on every desktop: Fusion, its sizes following the screen scale.
    platform::UseStyleForScreenScale();
    // The program ends its event loop itself: hiding its last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Under a file size limit a write past it would end the program silently with the new
    // settings lost; ignored, the write fails and Exit says so, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

// The run's folders name where the history lives; a run that found none keeps everything in
// the program's folder.
std::filesystem::path HistoryFolder(const Program& program) {
    const ProgramFolders& folders = program.settings.folders;
    return folders.history.empty() ? std::filesystem::path(program.settings.appFolder)
                                   : folders.history;
}

void LoadMainWindow(Program& program) {
    if (program.main) return;  // loaded once per run
    const KeyboardDescription* keyboard = program.options.keyboard;
    program.main =
        std::make_unique<MainWindow>(program.settings, keyboard ? *keyboard : UsKeyboard());
    MainWindow& w = *program.main;
    w.about = program.about.get();
    BindMainWindowEvents(program);
    AttachProgress(w, HistoryFolder(program), PractiseTroubleKeys);
    if (!InitMainWindow(w)) return;
    platform::Show(*w.frmType);
    ShowMainWindowAsChosen(program);
}

}  // namespace

std::unique_ptr<Program> StartProgram(const std::filesystem::path& folder) {
    return StartProgram(folder, StartOptions{});
}

std::unique_ptr<Program> StartProgram(const std::filesystem::path& folder,
                                      const StartOptions& options) {
    PrepareApplication();
    auto program = std::make_unique<Program>();
    program->options = options;
    // Before the first window is built, so both are built at the scale they open at.
    program->settings.folders = FindProgramFolders(folder);
    LoadPreferences(program->settings.preferences, program->settings.folders.settings);
    ChooseStartScale(*program, program->settings.folders.settings);
    program->about = std::make_unique<AboutBox>();
    BindAboutBoxEvents(*program);
    program->loadMainWindow = LoadMainWindow;
    if (!InitAboutBox(*program)) return nullptr;
    platform::Show(*program->about->frmAbout);
    return program;
}
