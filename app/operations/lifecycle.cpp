// Loading each window, and the ways a run ends: Exit, which saves the settings first, and a
// window's close box, which does not. The run ends by ending the event loop, never by exit().
#include "app/operations/lifecycle.h"

#include <cmath>

#include "app/operations/folders.h"
#include "app/operations/results.h"
#include "app/operations/settings_file.h"
#include "app/state/about_box.h"
#include "drills/program_chance.h"
#include "keyboard/key_announcement.h"
#include "keyboard/layout_loading.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kMessageTitle = "Plinkety";

std::string WithSeparator(const std::string& folder) {
    if (!folder.empty() && folder.back() == '/') return folder;
    return folder + "/";
}

// A copy beside the program was put there by the user; an installed one comes with the package.
std::string KeyLayoutAdvice(const MainWindow& w) {
    const ProgramFolders& folders = w.settings.folders;
    if (folders.data.empty() || DataBesideProgram(folders))
        return ". Put back the key.dat that came with Plinkety.";
    return ". Install Plinkety again.";
}

void HideEveryWindow(MainWindow& w) {
    if (w.helpViewer && w.helpViewer->window()) platform::Hide(*w.helpViewer->window());
    if (w.about) platform::Hide(*w.about->frmAbout);
    platform::Hide(*w.frmType);
}

void LoadSounds(MainWindow& w) {
    w.startup.dingSound = LoadFileBytes(w.settings, "ding.wav");
    w.startup.uhohSound = LoadFileBytes(w.settings, "uhoh.wav");
    w.startup.tadaSound = LoadFileBytes(w.settings, "tada.wav");
}

// Runs the boxes' click handlers, which stay quiet while settingsLoading is 1, so the values
// read from the file are kept as they are (a Use Shift of 2 stays 2).
void TickBoxesFromSettings(MainWindow& w) {
    w.chkUC->SetTicked(w.settings.useShift != 0);
    w.drill.checkedRowCount = 0;
    for (int i = 0; i < 4; ++i) {
        if (w.settings.rowSettings(i) != 1) continue;
        w.chkRow(i)->SetTicked(true);
        ++w.drill.checkedRowCount;
    }
}

}  // namespace

bool InitAboutBox(Program& program) {
    CenterOnScreen(*program.about->frmAbout);
    program.settings.appFolder = WithSeparator(program.settings.folders.data.string());
    std::string problem;
    if (LoadSettings(program.settings, problem)) return true;
    platform::ShowMessage(nullptr, problem, kMessageTitle);
    return false;
}

bool InitMainWindow(MainWindow& w) {
    SeedRandomFromTimeOfDay();
    w.startup.settingsLoading = 1;
    w.input.typingEnabled = 0;
    LoadSounds(w);
    TickBoxesFromSettings(w);
    std::string problem;
    if (!LoadKeyLayout(w, problem)) {
        w.startup.settingsLoading = 0;
        platform::ShowMessage(nullptr,
                              "Plinkety cannot start, because " + problem + KeyLayoutAdvice(w),
                              kMessageTitle);
        platform::EndEventLoop(1);
        return false;
    }
    NameKeysForScreenReaders(w);
    CenterOnScreen(*w.frmType);
    w.startup.settingsLoading = 0;
    w.startup.loaded = true;
    return true;
}

void ExitProgram(MainWindow& w) {
    const std::string notKept = NoteRunEnds(w);
    std::string problem;
    if (!SaveSettings(w.settings, problem)) {
        platform::ShowMessage(w.frmType.get(), problem, kMessageTitle);
    }
    if (!notKept.empty()) platform::ShowMessage(w.frmType.get(), notKept, kMessageTitle);
    HideEveryWindow(w);
    platform::EndEventLoop(0);
}

void MainWindowClosed(MainWindow& w) {
    const std::string notKept = NoteRunEnds(w);
    if (!notKept.empty()) platform::ShowMessage(w.frmType.get(), notKept, kMessageTitle);
    HideEveryWindow(w);
    platform::EndEventLoop(0);
}

void AboutBoxClosed(Program& program) {
    platform::Hide(*program.about->frmAbout);
    if (program.main && program.main->startup.loaded) return;
    if (program.main) HideEveryWindow(*program.main);
    platform::EndEventLoop(0);
}

void CenterOnScreen(platform::Window& window) {
    const double left = (platform::ScreenWidth() - window.OuterWidth()) * 0.5;
    const double top = (platform::ScreenHeight() - window.OuterHeight()) * 0.5;
    window.MoveTo(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

std::string LoadFileBytes(const ProgramSettings& settings, const std::string& name) {
    std::string contents;
    std::string problem;
    if (!platform::ReadWholeFile(settings.appFolder + name, contents, problem)) return {};
    return contents;
}
