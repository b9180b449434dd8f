// The Timed Drill's attempt: its start, and the report of a running attempt when the child
// stops it (Stop or Enter), its speed shown with the fanfare. The way back to the menu is
// the mode controller's StopActivity.
#pragma once

#include "app/state/main_window.h"

void StartTimedAttempt(MainWindow& w);  // empty txtTime, start the clock
// A running attempt with text is reported and true is returned; otherwise nothing happens.
bool ReportRunningAttempt(MainWindow& w);
void ShowSpeed(MainWindow& w, int characters);  // from drill.startTick, already the elapsed ms
// The whole result of a line or an attempt, painted at once: the speed in its frame and the
// OK button with the focus, all seen before the fanfare's wait.
void ShowResult(MainWindow& w, int characters);
