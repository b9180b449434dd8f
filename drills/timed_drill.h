// The Timed Drill's start and the Stop action. Stop is the one way back to the Choices menu:
// it ends a lesson in progress, leaves the Practice frame, or in the Timed Drill reports a
// running attempt's speed with its fanfare before it leaves. It always turns judging off.
#pragma once

#include "app/state/main_window.h"

void StartTimedAttempt(MainWindow& w);          // empty txtTime, start the clock
void StopActivity(MainWindow& w, int index);    // the Click of cmdStop(index)
void ShowSpeed(MainWindow& w, int characters);  // from drill.startTick, already the elapsed ms
