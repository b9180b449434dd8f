#include "tests/support/running_program.h"

#include <QColor>
#include <QVariant>

#include "app/startup.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"

namespace {

const QColor kLitColour{255, 255, 0};

bool Yellow(const QWidget* control, const char* property) {
    return control != nullptr && control->property(property).value<QColor>() == kLitColour;
}

}  // namespace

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

QWidget* RunningProgram::Control(const std::string& name) const {
    return Find(window(), name);
}

QWidget* RunningProgram::Control(const std::string& group, int index) const {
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
    QWidget* focused = window()->focusWidget();
    return focused != nullptr ? focused : window();
}

void RunningProgram::Press(int code) {
    PressKey(Focused(), code);
}

void RunningProgram::TypeHere(const std::string& text) {
    Type(Focused(), text);
}

QString RunningProgram::Display() const {
    return Printed(Control("picDisplay"));
}

bool RunningProgram::Lit(int index) const {
    return Yellow(Key(index), "captionColor");
}

std::set<int> RunningProgram::LitKeys() const {
    std::set<int> lit;
    for (int index = 52; index <= 99; ++index) {
        if (Lit(index)) lit.insert(index);
    }
    return lit;
}

bool RunningProgram::SpaceLit() const {
    return Yellow(Control("pnlSpace"), "backColor");
}

bool RunningProgram::ArrowSeen() const {
    return Seen(Control("imgArrow"));
}

int RunningProgram::ArrowTop() const {
    return TwipProperty(Control("imgArrow"), "twipTop");
}
