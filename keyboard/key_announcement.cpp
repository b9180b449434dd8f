/*
 * Moves one mark, the description "the key to press", from the keys asked for last to those asked
 * for now, and announces the guidance on the display. The buttons marked last are held in
 * w.announced, so a change clears those before it marks the new ones. Naming the buttons is
 * separate and leaves that state alone.
 */
#include "keyboard/key_announcement.h"

#include <string>

#include "keyboard/key_fingers.h"
#include "keyboard/spoken_keys.h"
#include "platform/accessibility.h"

namespace {

constexpr const char* kToPress = "the key to press";

void MarkKeyToPress(MainWindow& w, int button, bool toPress) {
    if (button == 0) return;
    QWidget* control = button == key::kSpace ? static_cast<QWidget*>(w.pnlSpace) : w.cmdKey(button);
    if (control) platform::Describe(*control, "", toPress ? kToPress : "");
}

AnnouncedKeys KeysOf(const KeyTables& t, int code) {
    if (code == key::kSpace) return {key::kSpace};
    AnnouncedKeys marked{static_cast<int16_t>(ButtonOfCode(t, code))};
    // A negative first entry calls for the left Shift and a negative second one for the right.
    // When both are negative both Shift keys are marked, though either will do.
    if (code > key::kSpace && t.keyPlace.Lookup(code, 1) < 0)
        marked.leftShift =
            static_cast<int16_t>(WideKeyButton(*t.keyboard, WideKeyRole::kLeftShift));
    if (code > key::kSpace && t.keyPlace.Lookup(code, 2) < 0)
        marked.rightShift =
            static_cast<int16_t>(WideKeyButton(*t.keyboard, WideKeyRole::kRightShift));
    return marked;
}

void Mark(MainWindow& w, const AnnouncedKeys& keys, bool toPress) {
    MarkKeyToPress(w, keys.key, toPress);
    MarkKeyToPress(w, keys.leftShift, toPress);
    MarkKeyToPress(w, keys.rightShift, toPress);
}

std::string Guidance(const MainWindow& w, int code) {
    std::string said = "Press " + CodeWords(w.keys, code);
    if (TypesDrillLines(w.modes.activity()) && w.input.keyStepActive != 1) {
        // The position counts from 0, so 4 in a line of 21 is said as "5 of 21".
        said += ". " + std::to_string(w.drill.drillPos + 1) + " of " +
                std::to_string(w.drill.drillLength);
    }
    return said;
}

}  // namespace

void NameKeysForScreenReaders(MainWindow& w) {
    for (const KeyButton& button : KeyButtons(*w.keys.keyboard)) {
        platform::Button3D* key = w.cmdKey(button.index);
        if (key) platform::Describe(*key, ButtonWords(w.keys, button.index, button.caption));
    }
}

void AnnounceKeyToType(MainWindow& w, int code) {
    // Must come before the new keys are stored: a Shift needed last time but not now would
    // otherwise keep its mark.
    Mark(w, w.announced, false);
    w.announced = KeysOf(w.keys, code);
    Mark(w, w.announced, true);
    platform::Announce(*w.picDisplay, Guidance(w, code));
    SayKeyToType(w, code);
}

void ForgetKeyToType(MainWindow& w) {
    Mark(w, w.announced, false);
    w.announced = {};
    platform::Announce(*w.picDisplay, "");
    StopSayingKeys(w);
}
