// "Clearer keys", a grown-up's choice kept in the preferences and off by default: the lit key,
// and the Shift key it needs, gets the emphasised face of platform/emphasis.h (a strong dark
// face in a thick black border) beside its yellow caption, so it stands out whatever the
// child's eyes. With the choice off every key looks exactly as before.
#pragma once

#include "app/state/main_window.h"
#include "app/state/preferences.h"

inline constexpr Preference<bool> kClearerKeys{"clearer-keys", false};

// Called with each key's new look: `lit` true when it becomes the key to press.
void ShowKeyClearly(MainWindow& w, platform::Button3D& key, bool lit);
void ShowSpaceClearly(MainWindow& w, bool lit);
