/*
 * Copies each key's place and caption out of the window's controls, then adds the space bar with
 * an empty caption.
 */
#include "progress/keyboard_picture.h"

#include "platform/control.h"
#include "platform/vocabulary.h"

namespace progress {

KeyboardPicture TakeKeyboardPicture(const MainWindow& w) {
    KeyboardPicture picture;
    for (const KeyButton& button : KeyButtons(*w.keys.keyboard)) {
        const auto* key = w.cmdKey(button.index);
        // A button without a control is left out.
        if (!key) continue;
        picture.faces.push_back(
            {button.index, platform::Placement(*key), key->caption().toStdString()});
    }
    if (w.pnlSpace) picture.faces.push_back({kSpaceBar, platform::Placement(*w.pnlSpace), ""});
    // Without this control the width and height stay 0.
    if (w.picKeys) {
        const platform::TwipRect area = platform::Placement(*w.picKeys);
        picture.width = area.width;
        picture.height = area.height;
    }
    return picture;
}

}  // namespace progress
