// Which screen the main window shows: the choice of activity from the "Choices" menu, the OK
// button that starts an activity's work, and the buttons of the menu strip that belong to no
// activity (Help, Info?, the About box's OK). The way back to the menu is StopActivity.
#pragma once

#include "app/program.h"
#include "app/state/main_window.h"

void ChooseActivity(MainWindow& w, int index);  // the Click of cmdMenu(index)
void BeginActivity(MainWindow& w);              // the Click of cmdOK
void ShowAbout(MainWindow& w);                  // the Click of "Info?"
void CloseAbout(Program& program);              // the Click of the About box's OK
void OpenHelp(MainWindow& w, int index);        // the Click of any cmdHelp; index unused
