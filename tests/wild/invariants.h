// What must hold in the running program whatever a child has done: the key the program waits
// for is lit on the on-screen keyboard together with the Shift key it needs; a row lesson stays
// on its Shift message until that message's OK is clicked; at most one of the two OK buttons is
// shown; the Number Row box is never ticked during a Word Drill; at least one row box is
// ticked. Looks are read from the controls' own properties; which key is waited for, and where
// it lies, from the main window's state.
#pragma once

#include <string>
#include <vector>

#include "app/state/main_window.h"

// Each broken invariant as a sentence; empty when all hold.
std::vector<std::string> BrokenInvariants(const MainWindow& w);
