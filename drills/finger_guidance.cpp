// STUB: to be written.
#include "drills/finger_guidance.h"

void ShowFingerKeys(MainWindow&) {}
