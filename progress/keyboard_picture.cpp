#include "progress/keyboard_picture.h"

#include <cstdlib>

#include "platform/control.h"
#include "platform/vocabulary.h"

namespace progress {

KeyboardPicture TakeKeyboardPicture(const MainWindow& w) {
    KeyboardPicture picture;
    for (int index = 52; index <= 99; ++index) {
        const auto* key = w.cmdKey(index);
        if (!key) continue;
        picture.faces.push_back({index, platform::Placement(*key), key->caption().toStdString()});
    }
    if (w.pnlSpace) picture.faces.push_back({kSpaceBar, platform::Placement(*w.pnlSpace), ""});
    if (w.picKeys) {
        const platform::TwipRect area = platform::Placement(*w.picKeys);
        picture.width = area.width;
        picture.height = area.height;
    }
    return picture;
}

int KeyOf(const KeyTables& keys, int code) {
    if (code == key::kEnter) return key::kEnterButton;
    if (code == key::kSpace) return kSpaceBar;
    if (code <= key::kSpace || code > 126) return -1;
    const int row = std::abs(keys.keyPlace(code, 1));
    const int place = std::abs(keys.keyPlace(code, 2));
    if (row < 1 || row > 4 || place < 1 || place > 12) return -1;
    const int button = keys.keyButton(row, place);
    return button >= 52 && button <= 99 ? button : -1;
}

}  // namespace progress
