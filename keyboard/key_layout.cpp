// STUB: to be written.
#include "keyboard/key_layout.h"

bool ReadKeyLayout(std::istream&, KeyTables&, std::string&) { return false; }
void BuildFixedTables(KeyTables&) {}
void SetRowTops(KeyTables&, int, int, int, int, int) {}
void FillFingerKeySlot(const KeyTables&, int, int, int, int, FingerKeySlots&) {}
std::string KeyName(int) { return {}; }
int LessonRowOfScreenRow(int) { return 0; }
