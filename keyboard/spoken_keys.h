// "Say the keys", a grown-up's choice kept in the preferences and off by default: in the
// lessons and Keyboard Practice, whose keys are asked for one at a time, each key asked for is
// said with the finger that presses it, through the speech service of platform/speech, which
// is opened only once the choice is on. A wrong key is never spoken over the wrong-key sound:
// what was being said stops, and the key to press is said again once the sound has ended. The
// drills, whose keys follow each other too fast to be said, stay silent.
#pragma once

#include "app/state/main_window.h"
#include "app/state/preferences.h"

inline constexpr Preference<bool> kSayTheKeys{"say-the-keys", false};

// The key the child is asked to type next; called wherever that key is announced.
void SayKeyToType(MainWindow& w, int code);
// A wrong key was typed and its sound has started.
void SayAgainAfterWrongKey(MainWindow& w);
// No key is asked for any more.
void StopSayingKeys(MainWindow& w);
