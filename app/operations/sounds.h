// The one door to the sound player: the program's three sounds are played here and nowhere
// else, each behind a grown-up's switch in the preferences (all on by default, set in the
// progress window). A sound switched off is not played at all: it neither cuts off the sound
// that is playing nor keeps the program waiting, and the sound observer does not see it.
#pragma once

#include "app/state/main_window.h"

enum class SoundWait {
    kNone,      // returns at once while the sound plays on
    kUntilEnd,  // returns when the sound has ended
};

// dingSound, for a right key; returns at once.
void PlayKeySound(MainWindow& w);
// uhohSound, for a wrong key, or a click on the on-screen keyboard.
void PlayWrongSound(MainWindow& w, SoundWait wait);
// tadaSound, for a finished line or timed attempt; returns when it has ended.
void PlayFanfare(MainWindow& w);
