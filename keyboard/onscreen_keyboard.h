// The on-screen keyboard shows the child where to press: it lights the key of a character
// together with the Shift key that character needs, and Enter, each Shift, the space bar and
// the home keys; it returns them to normal; it places the row arrow and the lesson page
// buttons; and it answers a mouse click on a key, which is not a way to type. Which button is
// which key comes from the keyboard taught (keys.keyboard). The looks of the buttons are the
// only highlight state: there is no counting of requests.
#pragma once

#include "app/state/main_window.h"

// Character keys: each key's unshifted and shifted character (others are ignored).
void HighlightKey(MainWindow& w, int code);
void UnhighlightKey(MainWindow& w, int code);
void HighlightEnter(MainWindow& w);
void UnhighlightEnter(MainWindow& w);
void HighlightLeftShift(MainWindow& w);
void UnhighlightLeftShift(MainWindow& w);
void HighlightRightShift(MainWindow& w);
void UnhighlightRightShift(MainWindow& w);
void HighlightSpace(MainWindow& w);
void UnhighlightSpace(MainWindow& w);
void HighlightHomeKeys(MainWindow& w);
void UnhighlightHomeKeys(MainWindow& w);
void ResetKeyboard(MainWindow& w);

// The key a child is asked to type, whatever it is: the space bar for 32, Enter for 13, else
// the character's key (with its Shift).
void HighlightKeyToType(MainWindow& w, int code);
void UnhighlightKeyToType(MainWindow& w, int code);

void PointArrowAtRow(MainWindow& w, int lessonRow);  // Top = rowTop(row); visibility kept
void ShowNextPrevious(MainWindow& w);
void HideNextPrevious(MainWindow& w);

void OnScreenKeyClicked(MainWindow& w, int index);  // the Click of cmdKey(index)
