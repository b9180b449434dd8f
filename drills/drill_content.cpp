// STUB: to be written.
#include "drills/drill_content.h"

void PickRandomRow(MainWindow&) {}
void PickPracticeTarget(MainWindow&) {}
void MakeDrillLine(MainWindow&) {}
void RowBoxClicked(MainWindow&, int) {}
void UseShiftClicked(MainWindow&) {}
void OkPracticeClicked(MainWindow&) {}
