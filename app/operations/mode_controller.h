// Which screen the main window shows: the choice of activity from the "Choices" menu, the OK
// button that starts an activity's work, the way back to the menu, and the buttons of the
// menu strip that belong to no activity (Help, Info?, the About box's OK). What each
// activity shows and starts is its row in drills/activities.h.
#pragma once

#include "app/program.h"
#include "app/state/main_window.h"

void ChooseActivity(MainWindow& w, int index);  // the Click of cmdMenu(index): mode = index
void BeginActivity(MainWindow& w);              // the Click of cmdOK
// The Click of the Stop button of the activity's frame, and Enter in the Timed Drill: ends
// a lesson in progress, reports a running timed attempt, or goes back to the menu. It
// always turns judging off.
void StopActivity(MainWindow& w);
// From outside the menu (the progress window's "Practise these keys"): leaves whatever runs
// as Stop would, chooses the Trouble Keys drill and brings the main window to the front.
void PractiseTroubleKeys(MainWindow& w);
void ShowAbout(MainWindow& w);            // the Click of "Info?"
void CloseAbout(Program& program);        // the Click of the About box's OK
void OpenHelp(MainWindow& w, int index);  // the Click of any cmdHelp; index unused
