/*
 * Drives one run of the program in a ProgramFolder of its own: start-up, the About box's OK, then
 * clicks and key presses on controls looked up by name in the main window. StartIn and
 * PassAboutBox report a failed step and return, so a caller checks Started() before it uses w(),
 * window() or the methods built on them, which dereference the main window unchecked.
 */
#include "tests/support/running_program.h"

#include "app/startup.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"
#include "tests/support/main_window_screen.h"

std::unique_ptr<Program> StartIn(const std::filesystem::path& folder, const StartOptions& options) {
    std::unique_ptr<Program> program = StartProgram(folder, options);
    if (!program) ReportHarnessProblem("the program did not start");
    return program;
}

bool PassAboutBox(Program& program) {
    if (!program.about) {
        ReportHarnessProblem("there is no About box to pass");
        return false;
    }
    Click(Find(program.about->frmAbout.get(), "Command1"));
    if (program.main) return true;
    ReportHarnessProblem("the About box's OK did not load the main window");
    return false;
}

std::string DrillLineText(const MainWindow& w) {
    std::string text;
    // Stops one short to drop the closing Enter: a drillLength of 4 gives characters 0, 1 and 2,
    // and a length of 0 or 1 gives an empty string.
    for (int i = 0; i + 1 < w.drill.drillLength; ++i) {
        text += static_cast<char>(w.drill.drillKeys(i));
    }
    return text;
}

RunningProgram::RunningProgram(const std::string& settings, StopAt stopAt) {
    if (!settings.empty()) folder_.Write("plinkety.ini", settings);
    program_ = StartIn(folder_.path());
    if (program_ && stopAt == StopAt::kMenu) PassAboutBox(*program_);
}

void RunningProgram::Restart(StopAt stopAt) {
    // Ends the old run first. Assignment alone would keep it alive until StartIn had returned,
    // with two runs sharing the folder.
    program_.reset();
    program_ = StartIn(folder_.path());
    if (program_ && stopAt == StopAt::kMenu) PassAboutBox(*program_);
}

QWidget* RunningProgram::Control(const std::string& name) const {
    return Find(window(), name);
}

QWidget* RunningProgram::Control(const std::string& group, int index) const {
    // Group "cmdKey" with index 5 looks up "cmdKey(5)".
    return Control(group + "(" + std::to_string(index) + ")");
}

void RunningProgram::ClickOn(const std::string& name) {
    Click(Control(name));
}

void RunningProgram::ClickShown(const std::string& name) {
    QWidget* control = Control(name);
    if (!Seen(control)) {
        ReportHarnessProblem(name + " is not on the screen to be clicked");
        return;
    }
    Click(control);
}

QWidget* RunningProgram::Focused() const {
    return FocusedIn(window());
}

void RunningProgram::Press(int code) {
    PressKey(Focused(), code);
}

void RunningProgram::TypeHere(const std::string& text) {
    Type(Focused(), text);
}

QString RunningProgram::Display() const {
    return DisplayOn(window());
}

bool RunningProgram::Lit(int index) const {
    return KeyLitOn(window(), index);
}

std::set<int> RunningProgram::LitKeys() const {
    return LitKeysOn(window());
}

bool RunningProgram::SpaceLit() const {
    return SpaceLitOn(window());
}

bool RunningProgram::ArrowSeen() const {
    return ArrowSeenOn(window());
}

int RunningProgram::ArrowTop() const {
    return ArrowTopOn(window());
}
