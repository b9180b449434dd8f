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
    tables->keyboard = w.keys.keyboard;
    if (!platform::OpenForReading(path, in, whatIsWrong) ||
        !ReadKeyLayout(in, *tables, whatIsWrong)) {
        problem = "its key layout file \"" + path + "\" " + whatIsWrong;
        return false;
    }
    BuildFixedTables(*tables);
    // The first key of each row: "A", "Q", the left Shift and "1" on the US keyboard.
    const KeyboardDescription& keyboard = *w.keys.keyboard;
    SetRowTops(*tables, TopOf(w.cmdKey(KeyButtonAt(keyboard, 3, 1))),
               TopOf(w.cmdKey(KeyButtonAt(keyboard, 2, 1))),
               TopOf(w.cmdKey(WideKeyButton(keyboard, WideKeyRole::kLeftShift))),
               TopOf(w.cmdKey(KeyButtonAt(keyboard, 1, 1))), TopOf(w.pnlSpace));
    w.keys = std::move(*tables);
    return true;
}

void LoadFingerKey(MainWindow& w, int slot) {
    FillFingerKeySlot(w.keys, w.finger.fingerIndex, w.target.currentRow, w.target.shiftOffset, slot,
                      w.finger.keys);
}
