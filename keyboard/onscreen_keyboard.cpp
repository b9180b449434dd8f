// STUB: to be written.
#include "keyboard/onscreen_keyboard.h"

void HighlightKey(MainWindow&, int) {}
void UnhighlightKey(MainWindow&, int) {}
void HighlightEnter(MainWindow&) {}
void UnhighlightEnter(MainWindow&) {}
void HighlightLeftShift(MainWindow&) {}
void UnhighlightLeftShift(MainWindow&) {}
void HighlightRightShift(MainWindow&) {}
void UnhighlightRightShift(MainWindow&) {}
void HighlightSpace(MainWindow&) {}
void UnhighlightSpace(MainWindow&) {}
void HighlightHomeKeys(MainWindow&) {}
void UnhighlightHomeKeys(MainWindow&) {}
void ResetKeyboard(MainWindow&) {}
void PointArrowAtRow(MainWindow&, int) {}
void ShowNextPrevious(MainWindow&) {}
void HideNextPrevious(MainWindow&) {}
void OnScreenKeyClicked(MainWindow&, int) {}
