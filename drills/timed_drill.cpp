// STUB: to be written.
#include "drills/timed_drill.h"

void StartTimedAttempt(MainWindow&) {}
void StopActivity(MainWindow&, int) {}
void ShowSpeed(MainWindow&, int) {}
