#include "keyboard/clearer_keys.h"

#include "app/operations/preferences.h"

namespace {

bool Chosen(const MainWindow& w) {
    return GetPreference(w.settings.preferences, kClearerKeys);
}

}  // namespace

void ShowKeyClearly(MainWindow& w, platform::Button3D& key, bool lit) {
    // Turned off while a key is lit, the next look returns it to normal all the same.
    key.SetEmphasis(lit && Chosen(w));
}

void ShowSpaceClearly(MainWindow& w, bool lit) {
    if (w.pnlSpace) w.pnlSpace->SetEmphasis(lit && Chosen(w));
}
