#include "app/operations/mode_controller.h"

#include "drills/drill_content.h"
#include "drills/finger_guidance.h"
#include "drills/timed_drill.h"
#include "keyboard/onscreen_keyboard.h"
#include "platform/control.h"
#include "platform/sound.h"

namespace {

constexpr const char* kDrillCaptions[] = {"", "Practice Drill", "Character Drill", "Word Drill"};

constexpr const char* kInstructions[] = {
    "Let your fingers find the",   "keys while watching the screen.", "to see where the keys are.",
    "Make sure your hands are in", "home position before starting.",
};

// The word lists have no Number row. Ticking "Home Row" first when Number is the only row
// keeps one row ticked; both changes go through the row box handler, which keeps the counts.
void CloseNumberRow(MainWindow& w) {
    auto* home = w.chkRow(0);
    auto* number = w.chkRow(3);
    if (home == nullptr || number == nullptr) return;
    if (number->IsTicked()) {
        if (w.drill.checkedRowCount == 1) home->SetTicked(true);
        number->SetTicked(false);
    }
    platform::Enable(*number, false);
}

void ShowDrillInstructions(MainWindow& w) {
    w.picDisplay->Clear();
    platform::Show(*w.picDisplay);
    for (const char* line : kInstructions) w.picDisplay->Print(line);
    PointArrowAtRow(w, 1);
    platform::Show(*w.imgArrow);
    HighlightHomeKeys(w);
    platform::Show(*w.cmdOK);
    w.fraDrill->SetCaption(kDrillCaptions[w.modes.mode]);
    if (w.modes.activity() == Activity::kWordDrill) CloseNumberRow(w);
    platform::Show(*w.fraDrill);
    platform::Show(*w.shpLearn);
    platform::Focus(*w.cmdOK);
}

void ShowTimedDrill(MainWindow& w) {
    platform::Show(*w.fraTime);
    platform::Show(*w.txtTime);
    platform::Focus(*w.txtTime);
    StartTimedAttempt(w);  // empties the box; timed from here, before any key is typed
}

}  // namespace

void ChooseActivity(MainWindow& w, int index) {
    // The sound device is open only while an activity is on the screen: SDL wakes its thread
    // every buffer even while nothing plays, which costs CPU at an idle menu. Opening takes
    // place on a thread of its own; the first sound is wanted only once the child types.
    platform::OpenAudioInBackground();
    w.input.keyStepActive = 0;
    w.modes.mode = static_cast<int16_t>(index);
    platform::Hide(*w.imgArrow);
    platform::Hide(*w.shpChar);
    platform::Hide(*w.shpMenu);
    platform::Hide(*w.fraMenu);
    platform::Hide(*w.fraHelp);
    platform::Show(*w.picKeys);
    switch (w.modes.activity()) {
        case Activity::kLearnKeyboard:
            platform::Show(*w.fraLearn);
            platform::Show(*w.shpLearn);
            break;
        case Activity::kPractice:
        case Activity::kCharacterDrill:
        case Activity::kWordDrill:
            ShowDrillInstructions(w);
            break;
        case Activity::kTimedDrill:
            ShowTimedDrill(w);
            break;
        default:
            break;
    }
}

void BeginActivity(MainWindow& w) {
    platform::Hide(*w.cmdOK);
    UnhighlightHomeKeys(w);
    platform::Hide(*w.fraSpeed);
    if (platform::IsShown(*w.picDisplay)) {
        w.picDisplay->Clear();
        platform::Focus(*w.picDisplay);
    }
    switch (w.modes.activity()) {
        case Activity::kPractice:
            w.input.keyStepActive = 1;
            w.input.typingEnabled = 1;
            PickPracticeTarget(w);
            ShowFingerKeys(w);
            break;
        case Activity::kCharacterDrill:
        case Activity::kWordDrill:
            w.input.typingEnabled = 1;
            MakeDrillLine(w);
            break;
        case Activity::kTimedDrill:
            // The hidden OK button took the focus with it; the child types into the box.
            platform::Focus(*w.txtTime);
            StartTimedAttempt(w);
            break;
        default:
            break;
    }
}

void ShowAbout(MainWindow& w) {
    if (w.about == nullptr) return;
    platform::Show(*w.about->frmAbout);
    w.about->frmAbout->BringToFront();
}

void CloseAbout(Program& program) {
    if (program.about) platform::Hide(*program.about->frmAbout);
    if (!program.main) {
        // The first OK, at start-up: loading the main window shows it.
        if (program.loadMainWindow) program.loadMainWindow(program);
        return;
    }
    platform::Show(*program.main->frmType);
    program.main->frmType->BringToFront();
}

void OpenHelp(MainWindow& w, int) {
    // Built on first use, so start-up never pays for it.
    if (!w.helpViewer) w.helpViewer = std::make_unique<platform::HelpViewer>();
    w.helpViewer->ShowContents(w.settings.appFolder + "plinkety.hlp");
}
