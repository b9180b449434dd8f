// STUB: to be written.
#include "keyboard/layout_loading.h"

bool LoadKeyLayout(MainWindow&, std::string&) { return false; }
void LoadFingerKey(MainWindow&, int) {}
