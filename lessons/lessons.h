// The Learn Keyboard lessons: the fourteen pages of the Keyboard Layout lesson, with its Enter
// and space bar exercises, and the two pages of each row lesson, which then hand over to the
// key steps of every finger in that row.
#pragma once

#include "app/state/main_window.h"

void StartLesson(MainWindow& w, int index);         // the Click of cmdLearn(index)
void TurnLessonPage(MainWindow& w, int direction);  // the Click of cmdNext: 0 back, 1 on
