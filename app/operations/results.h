// The few calls the activities make so that a keeper of results (app/result_keeper.h) hears
// of them. Each reads the state the activity has just set and changes nothing of it; with no
// keeper attached each returns at once. Which results an activity hands on is its row's.
#pragma once

#include <string>

#include "app/state/main_window.h"

void NoteJudgedKey(MainWindow& w, int typed);  // before the judging moves expectedKey on
void NoteDrillLineFinished(MainWindow& w);     // drill.startTick already holds the elapsed ms
void NoteTimedAttemptFinished(MainWindow& w);  // the same, with txtTime's text counted
void NoteStepEnded(MainWindow& w);             // a key step done, Stop, Exit, the close box
// Exit or the close box: as NoteStepEnded; what must be said of results not kept, or empty.
std::string NoteRunEnds(MainWindow& w);

// Each key's need for the Trouble Keys drill, from the keeper's record; none without one.
// The first call reads the history; never call it on the key-press path.
KeyNeeds CurrentKeyNeeds(MainWindow& w);
