#include "drills/timed_drill.h"

#include "app/operations/results.h"
#include "app/operations/sounds.h"
#include "drills/speed.h"
#include "drills/timed_text_view.h"
#include "platform/control.h"
#include "platform/ticks.h"

void StartTimedAttempt(MainWindow& w) {
    w.txtTime->SetText("");
    ShowWholeTimedText(w);
    w.timed.timedRunning = 1;
    w.input.typingEnabled = 1;
    w.drill.startTick = static_cast<std::int32_t>(platform::TickCount());
}

// The attempt's result stays on the screen with its fanfare; OK starts another attempt.
bool ReportRunningAttempt(MainWindow& w) {
    if (w.timed.timedRunning != 1 || w.txtTime->TextLength() == 0) return false;
    w.timed.timedRunning = 0;
    w.drill.startTick =
        ElapsedAfterAllowance(platform::TickCount(), static_cast<std::uint32_t>(w.drill.startTick));
    NoteTimedAttemptFinished(w);  // kept before it is shown, as a drill line's is
    KeepLastLineAboveSpeed(w);
    ShowResult(w, w.txtTime->TextLength());
    PlayFanfare(w);
    return true;
}

void ShowSpeed(MainWindow& w, int characters) {
    platform::Show(*w.fraSpeed);
    w.lblSpeed->SetCaption(SpeedCaption(WordsPerMinute(characters, w.drill.startTick)));
    w.lblSpeed->Refresh();  // seen at once, although a waiting fanfare follows
}

void ShowResult(MainWindow& w, int characters) {
    ShowSpeed(w, characters);
    platform::Show(*w.cmdOK);
    platform::Focus(*w.cmdOK);
    // Shown controls are only marked for painting, and the fanfare's wait would keep them off
    // the screen until it ends. The frame is painted by name: over the Timed Drill's text box
    // the window's waiting paint leaves it out.
    platform::PaintWaitingChanges(*w.cmdOK);
    platform::PaintNow(*w.fraSpeed);
    platform::PaintNow(*w.cmdOK);
}
