// STUB: to be written.
#include "app/mode_controller.h"

// The parameters are unnamed because no body here reads them.
void ChooseActivity(MainWindow&, int) {}
void BeginActivity(MainWindow&) {}
void ShowAbout(MainWindow&) {}
void CloseAbout(Program&) {}
void OpenHelp(MainWindow&, int) {}
