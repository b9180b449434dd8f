/*
 * Turns the window's current state into the records a result keeper receives. Each call first
 * checks that w.results is set. The two that finish a result also ask the current mode's activity
 * row which kind it records, so a line and a timed attempt cannot be mistaken for each other.
 */
#include "app/operations/results.h"

#include <cmath>

#include "app/state/result_keeper.h"
#include "drills/speed.h"

namespace {

FinishedResult ResultOf(const MainWindow& w, int characters) {
    FinishedResult result;
    result.mode = w.modes.mode;
    for (int row = 0; row < 4; ++row) result.rows[row] = w.settings.rowSettings(row);
    result.useShift = w.settings.useShift;
    result.characters = characters;
    // startTick must already hold the elapsed milliseconds here, not a starting time; the speed
    // below is worked out from the same value.
    result.elapsedMs = w.drill.startTick;
    // The figure the caption showed: "##0" rounds half away from zero.
    result.shownSpeed =
        static_cast<int>(std::llround(WordsPerMinute(characters, w.drill.startTick)));
    return result;
}

// A mode without an activity row records nothing.
bool Records(const MainWindow& w, ActivityRecord record) {
    const ActivityRow* row = w.modes.row();
    return row != nullptr && row->record == record;
}

}  // namespace

void NoteJudgedKey(MainWindow& w, int typed) {
    if (!w.results) return;
    w.results->KeyJudged({w.modes.mode, w.input.expectedKey, static_cast<int16_t>(typed)});
}

void NoteDrillLineFinished(MainWindow& w) {
    if (!w.results || !Records(w, ActivityRecord::kLines)) return;
    FinishedResult result = ResultOf(w, w.drill.drillPos - 1);
    // ResultOf filled these from the present settings; the line's own rows and shift replace them.
    result.rows = w.drill.madeWithRows;
    result.useShift = w.drill.madeWithShift;
    result.judged = true;
    w.results->ResultFinished(result);
}

void NoteTimedAttemptFinished(MainWindow& w) {
    if (!w.results || !Records(w, ActivityRecord::kAttempts)) return;
    w.results->ResultFinished(ResultOf(w, w.txtTime->TextLength()));
}

void NoteStepEnded(MainWindow& w) {
    if (w.results) w.results->StepEnded();
}

KeyNeeds CurrentKeyNeeds(MainWindow& w) {
    return w.results ? w.results->Needs() : KeyNeeds{};
}

std::string NoteRunEnds(MainWindow& w) {
    return w.results ? w.results->RunEnds() : std::string();
}
