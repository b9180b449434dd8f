// Reads "key.dat" from the program's folder into the main window's key tables, all or
// nothing: the file is read into tables of its own, which replace the window's only when the
// whole file was good. The row arrow's positions come from the key buttons as laid out.
#include "keyboard/layout_loading.h"

#include <fstream>
#include <memory>

#include "platform/control.h"
#include "platform/files.h"

namespace {

int TopOf(const QWidget* control) {
    return control ? platform::Placement(*control).top : 0;
}

}  // namespace

bool LoadKeyLayout(MainWindow& w, std::string& problem) {
    const std::string path = w.settings.appFolder + "key.dat";
    std::ifstream in;
    std::string whatIsWrong;
    auto tables = std::make_unique<KeyTables>();
    if (!platform::OpenForReading(path, in, whatIsWrong) ||
        !ReadKeyLayout(in, *tables, whatIsWrong)) {
        problem = "its key layout file \"" + path + "\" " + whatIsWrong;
        return false;
    }
    BuildFixedTables(*tables);
    SetRowTops(*tables, TopOf(w.cmdKey(76)), TopOf(w.cmdKey(64)), TopOf(w.cmdKey(88)),
               TopOf(w.cmdKey(52)), TopOf(w.pnlSpace));
    w.keys = std::move(*tables);
    return true;
}

void LoadFingerKey(MainWindow& w, int slot) {
    FillFingerKeySlot(w.keys, w.finger.fingerIndex, w.target.currentRow, w.target.shiftOffset, slot,
                      w.finger.keys);
}
