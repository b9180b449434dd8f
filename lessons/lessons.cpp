// STUB: to be written.
#include "lessons/lessons.h"

void StartLesson(MainWindow&, int) {}
void TurnLessonPage(MainWindow&, int) {}
