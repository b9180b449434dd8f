#include "app/operations/mode_controller.h"

#include "app/operations/results.h"
#include "drills/drill_content.h"
#include "drills/finger_guidance.h"
#include "drills/timed_drill.h"
#include "keyboard/onscreen_keyboard.h"
#include "platform/control.h"
#include "platform/sound.h"

namespace {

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

void ShowDrillInstructions(MainWindow& w, const ActivityRow& row) {
    w.picDisplay->Clear();
    platform::Show(*w.picDisplay);
    for (const char* line : kInstructions) w.picDisplay->Print(line);
    PointArrowAtRow(w, 1);
    platform::Show(*w.imgArrow);
    HighlightHomeKeys(w);
    platform::Show(*w.cmdOK);
    w.fraDrill->SetCaption(row.drillCaption);
    if (row.closesNumberRow) CloseNumberRow(w);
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

void ReturnToMenu(MainWindow& w) {
    platform::CloseAudio();  // opened again by the next activity
    platform::Hide(*w.picKeys);
    platform::Show(*w.shpMenu);
    platform::Show(*w.fraMenu);
    platform::Show(*w.fraHelp);
}

void EndLesson(MainWindow& w) {
    w.lesson.inLesson = 0;
    for (int index = 0; index <= 4; ++index) {
        if (auto* button = w.cmdLearn(index)) platform::Enable(*button, true);
    }
}

// Hides the frame the activity was shown in; false when its Stop keeps the frame on the
// screen (a timed attempt reported, to be followed by another).
bool CloseActivityFrame(MainWindow& w, ActivityFrame frame) {
    switch (frame) {
        case ActivityFrame::kLearn:
            platform::Hide(*w.fraLearn);
            platform::Hide(*w.shpLearn);
            return true;
        case ActivityFrame::kDrill:
            platform::Hide(*w.fraDrill);
            platform::Hide(*w.shpLearn);
            if (auto* numberRow = w.chkRow(3)) platform::Enable(*numberRow, true);
            return true;
        case ActivityFrame::kTime:
            if (ReportRunningAttempt(w)) return false;
            platform::Hide(*w.fraTime);
            platform::Hide(*w.txtTime);
            return true;
    }
    return true;
}

// Stop's own steps; StopActivity adds only the writing of what the history holds.
void LeaveActivity(MainWindow& w) {
    // Whatever was running, no key is judged any more: the keyboard picture may keep the
    // focus, and its keys must not ding or light keys behind a hidden display.
    w.input.typingEnabled = 0;
    w.input.keyStepActive = 0;

    ResetKeyboard(w);
    platform::Hide(*w.cmdOK);
    platform::Hide(*w.cmdOKPractice);
    platform::Hide(*w.imgArrow);
    platform::Hide(*w.fraSpeed);
    platform::Hide(*w.picDisplay);
    HideNextPrevious(w);

    if (w.lesson.inLesson == 1) {
        EndLesson(w);  // the Learn Keyboard frame stays for the choice of another lesson
        return;
    }
    const ActivityRow* row = w.modes.row();
    if (row != nullptr && !CloseActivityFrame(w, row->frame)) return;
    ReturnToMenu(w);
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
    const ActivityRow* row = w.modes.row();
    if (row == nullptr) return;
    switch (row->frame) {
        case ActivityFrame::kLearn:
            platform::Show(*w.fraLearn);
            platform::Show(*w.shpLearn);
            break;
        case ActivityFrame::kDrill:
            ShowDrillInstructions(w, *row);
            break;
        case ActivityFrame::kTime:
            ShowTimedDrill(w);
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
    const ActivityRow* row = w.modes.row();
    if (row == nullptr) return;
    switch (row->work) {
        case ActivityWork::kKeySteps:
            w.input.keyStepActive = 1;
            w.input.typingEnabled = 1;
            PickPracticeTarget(w);
            ShowFingerKeys(w);
            break;
        case ActivityWork::kDrillLines:
            w.input.typingEnabled = 1;
            MakeDrillLine(w);
            break;
        case ActivityWork::kTimedAttempt:
            // The hidden OK button took the focus with it; the child types into the box.
            platform::Focus(*w.txtTime);
            StartTimedAttempt(w);
            break;
        case ActivityWork::kNone:
            break;
    }
}

void StopActivity(MainWindow& w) {
    LeaveActivity(w);
    NoteStepEnded(w);
}

void PractiseTroubleKeys(MainWindow& w) {
    // A lesson ends with its first Stop and a timed attempt is reported with it: the second
    // Stop reaches the menu, from any screen.
    for (int stops = 0; stops < 3 && !platform::IsShown(*w.fraMenu); ++stops) StopActivity(w);
    ChooseActivity(w, ModeOfActivity(Activity::kTroubleKeys));
    platform::Show(*w.frmType);
    w.frmType->BringToFront();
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
    if (!w.helpViewer) w.helpViewer = std::make_unique<platform::HelpViewer>(w.frmType.get());
    w.helpViewer->ShowContents(w.settings.appFolder + "plinkety.hlp");
}
