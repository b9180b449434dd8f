// STUB: to be written.
#include "lessons/typing_input.h"

void HandleTypedKey(MainWindow&, int) {}
void HandleTimedDrillKey(MainWindow&, int&) {}
