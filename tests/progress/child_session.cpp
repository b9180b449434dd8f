/*
 * Drives the real program through its widgets, finding controls by name and sending them clicks
 * and keys. The constructor sets the history clock before it starts the program; callers check
 * Started() next, because the calls that reach the window use program_ untested. Typing a line
 * moves the tick clock just before its last key, so the time measured comes from arithmetic and
 * not from how fast the test runs.
 */
#include "tests/progress/child_session.h"

#include "progress/history_clock.h"
#include "progress/progress.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"
#include "tests/support/running_program.h"

ChildAtTheKeyboard::ChildAtTheKeyboard(const ProgramFolder& folder) {
    progress::SetHistoryClock([this] { return nowMs_; });
    program_ = StartIn(folder.path());
    if (program_) PassAboutBox(*program_);
}

ChildAtTheKeyboard::~ChildAtTheKeyboard() {
    // The program goes first, while the clock it may still ask is in place. The clock's callback
    // holds this object, so it must be taken out before the object is gone.
    program_.reset();
    progress::SetHistoryClock(nullptr);
}

QWidget* ChildAtTheKeyboard::Control(const std::string& name) {
    return Find(program_->main->frmType.get(), name);
}

progress::HistoryKeeper& ChildAtTheKeyboard::history() {
    return *HistoryOf(w());
}

void ChildAtTheKeyboard::Choose(int menu) {
    Click(Control("cmdMenu(" + std::to_string(menu) + ")"));
    if (menu >= 1 && menu <= 3) Ok();
}

void ChildAtTheKeyboard::Stop(int index) {
    Click(Control("cmdStop(" + std::to_string(index) + ")"));
}

void ChildAtTheKeyboard::Ok() {
    Click(Control("cmdOK"));
}

void ChildAtTheKeyboard::Press(int code) {
    QWidget* focused = w().frmType->focusWidget();
    PressKey(focused ? focused : w().frmType.get(), code);
}

int ChildAtTheKeyboard::WrongKey() const {
    return program_->main->input.expectedKey == 'q' ? 'w' : 'q';
}

void ChildAtTheKeyboard::TypeDrillLine(const std::vector<int>& wrongBefore,
                                       std::int32_t elapsedMs) {
    auto& drill = w().drill;
    const std::uint32_t start = static_cast<std::uint32_t>(drill.startTick);
    while (drill.drillPos < drill.drillLength && w().input.typingEnabled == 1) {
        for (int position : wrongBefore) {
            if (position == drill.drillPos) Press(WrongKey());
        }
        if (drill.drillPos == drill.drillLength - 1) {
            // With elapsedMs 30000 the last key arrives at start + 30750.
            clock_.Set(start + static_cast<std::uint32_t>(elapsedMs + 750));
        }
        Press(w().input.expectedKey);
    }
}

void ChildAtTheKeyboard::TimedAttempt(const std::string& text, std::int32_t elapsedMs) {
    const std::uint32_t start = static_cast<std::uint32_t>(w().drill.startTick);
    Type(Control("txtTime"), text);
    clock_.Set(start + static_cast<std::uint32_t>(elapsedMs + 750));
    TypeEnter(Control("txtTime"));
}

QString ChildAtTheKeyboard::SpeedShown() {
    return Caption(Control("lblSpeed"));
}
