// The on-screen keyboard inside picKeys: a key button for every key of the keyboard taught
// (cmdKey(52) to cmdKey(99) on the US keyboard), the space bar and the row arrow, placed and
// captioned as the keyboard's description says. Keys take no focus, so a click on one never
// moves the typing focus away from the display.
#include <string>

#include "app/state/layout_builder.h"
#include "app/state/main_window_parts.h"

namespace {

void AddKey(MainWindow& w, const KeyButton& button) {
    const platform::FontSpec& font =
        button.character ? layout::fonts::kKeyCharacter : layout::fonts::kKeyWord;
    const platform::Button3DLook look{button.caption, 4, font, ""};
    auto* key =
        layout::MakeMember(*w.picKeys, w.cmdKey, "cmdKey", button.index, look, button.place);
    key->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void BuildKeyboard(MainWindow& w) {
    const KeyboardDescription& keyboard = *w.keys.keyboard;
    for (const KeyButton& button : KeyButtons(keyboard)) AddKey(w, button);
    const platform::PanelLook spaceBar{"",
                                       platform::colours::kLightGrey,
                                       platform::colours::kBlack,
                                       platform::FontSpec{},
                                       platform::PanelText::kCentred,
                                       2};
    w.pnlSpace = layout::Make(*w.picKeys, "pnlSpace", spaceBar, keyboard.spaceBar);
    w.pnlSpace->setFocusPolicy(Qt::NoFocus);
    w.imgArrow =
        layout::Make(*w.picKeys, "imgArrow", layout::ImageLook{layout::pictures::kRowArrow},
                     {0, 1920, 735, 645}, layout::Start::kHidden);
}
