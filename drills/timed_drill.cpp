#include "drills/timed_drill.h"

#include "app/operations/results.h"
#include "drills/speed.h"
#include "keyboard/onscreen_keyboard.h"
#include "platform/control.h"
#include "platform/sound.h"
#include "platform/ticks.h"

namespace {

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

// The attempt's result stays on the screen with its fanfare; OK starts another attempt.
void ReportAttempt(MainWindow& w) {
    w.timed.timedRunning = 0;
    w.drill.startTick =
        ElapsedAfterAllowance(platform::TickCount(), static_cast<std::uint32_t>(w.drill.startTick));
    ShowSpeed(w, w.txtTime->TextLength());
    platform::PlaySound(w.startup.tadaSound, 0);
    platform::Show(*w.cmdOK);
    platform::Focus(*w.cmdOK);
    NoteTimedAttemptFinished(w);
}

// Stop's own steps; StopActivity adds only the writing of what the history holds.
void LeaveActivity(MainWindow& w, int index) {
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
    switch (index) {
        case 0:
            platform::Hide(*w.fraLearn);
            platform::Hide(*w.shpLearn);
            break;
        case 1:
            platform::Hide(*w.fraDrill);
            platform::Hide(*w.shpLearn);
            if (auto* numberRow = w.chkRow(3)) platform::Enable(*numberRow, true);
            break;
        case 2:
            if (w.timed.timedRunning == 1 && w.txtTime->TextLength() > 0) {
                ReportAttempt(w);
                return;
            }
            platform::Hide(*w.fraTime);
            platform::Hide(*w.txtTime);
            break;
        default:
            break;
    }
    ReturnToMenu(w);
}

}  // namespace

void StartTimedAttempt(MainWindow& w) {
    w.txtTime->SetText("");
    w.timed.timedRunning = 1;
    w.input.typingEnabled = 1;
    w.drill.startTick = static_cast<std::int32_t>(platform::TickCount());
}

void StopActivity(MainWindow& w, int index) {
    LeaveActivity(w, index);
    NoteStepEnded(w);
}

void ShowSpeed(MainWindow& w, int characters) {
    platform::Show(*w.fraSpeed);
    w.lblSpeed->SetCaption(SpeedCaption(WordsPerMinute(characters, w.drill.startTick)));
    w.lblSpeed->Refresh();  // seen at once, although a waiting fanfare follows
}
