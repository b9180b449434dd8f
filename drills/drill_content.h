// What the drills ask for: a random practice target for Keyboard Practice, a line of random
// characters for the Character Drill, a line of three random words for the Word Drill, shown
// centred with its echo cell, row arrow and first key lit; and the handlers of the row boxes,
// "Use Shift?" and the OK button under a row lesson's Shift message.
#pragma once

#include "app/state/main_window.h"

void PickRandomRow(MainWindow& w);       // a ticked row; the Home row if none is ticked
void PickPracticeTarget(MainWindow& w);  // row, hand, finger, shift stage; points the arrow
void MakeDrillLine(MainWindow& w);       // by the activity's line maker

void RowBoxClicked(MainWindow& w, int index);  // the Click of chkRow(index)
void UseShiftClicked(MainWindow& w);           // the Click of chkUC
void OkPracticeClicked(MainWindow& w);         // the Click of cmdOKPractice
