// The on-screen keyboard inside picKeys: the 48 key buttons cmdKey(52) to cmdKey(99), the
// space bar and the row arrow. Keys take no focus, so a click on one never moves the typing
// focus away from the display.
#include <string>

#include "app/state/layout_builder.h"
#include "app/state/main_window_parts.h"

namespace {

// Keys of a row start 600 twips apart and overlap their neighbour by 15.
constexpr int kKeyPitch = 600;
constexpr int kKeyHeight = 615;
constexpr int kCharacterKeyWidth = 615;

struct CharacterRow {
    int firstIndex;
    const char* captions;  // one key per character, in index order
    int top;
    int firstLeft;
};

constexpr CharacterRow kCharacterRows[] = {
    {52, "1234567890-=", 120, 960},
    {64, "QWERTYUIOP[]", 720, 1200},
    {76, "ASDFGHJKL;'", 1320, 1560},
    {89, "ZXCVBNM,./", 1920, 1800},
};

struct WordKey {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
};

constexpr WordKey kWordKeys[] = {
    {87, "Enter", 8160, 1320, 1215},
    {88, "Shift", 720, 1920, 1095},
    {99, "Shift", 7800, 1920, 1095},
};

void AddKey(MainWindow& w, int index, const std::string& caption, const platform::FontSpec& font,
            const platform::TwipRect& place) {
    const platform::Button3DLook look{caption, 4, font, ""};
    auto* key = layout::MakeMember(*w.picKeys, w.cmdKey, "cmdKey", index, look, place);
    key->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void BuildKeyboard(MainWindow& w) {
    for (const CharacterRow& row : kCharacterRows) {
        const std::string captions = row.captions;
        for (int k = 0; k < static_cast<int>(captions.size()); ++k) {
            AddKey(w, row.firstIndex + k, captions.substr(k, 1), layout::fonts::kKeyCharacter,
                   {row.firstLeft + kKeyPitch * k, row.top, kCharacterKeyWidth, kKeyHeight});
        }
    }
    for (const WordKey& key : kWordKeys) {
        AddKey(w, key.index, key.caption, layout::fonts::kKeyWord,
               {key.left, key.top, key.width, kKeyHeight});
    }
    const platform::PanelLook spaceBar{"",
                                       platform::colours::kLightGrey,
                                       platform::colours::kBlack,
                                       platform::FontSpec{},
                                       platform::PanelText::kCentred,
                                       2};
    w.pnlSpace = layout::Make(*w.picKeys, "pnlSpace", spaceBar, {2760, 2520, 4215, kKeyHeight});
    w.pnlSpace->setFocusPolicy(Qt::NoFocus);
    w.imgArrow =
        layout::Make(*w.picKeys, "imgArrow", layout::ImageLook{layout::pictures::kRowArrow},
                     {0, 1920, 735, 645}, layout::Start::kHidden);
}
