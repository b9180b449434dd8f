/*
 * Looks up the sound's preference at each call, so a switch changed during the run counts from the
 * next sound.
 */
#include "app/operations/sounds.h"

#include <string>

#include "app/operations/preferences.h"
#include "platform/sound.h"

namespace {

void PlayIfOn(MainWindow& w, const Preference<bool>& on, const std::string& sound, SoundWait wait) {
    if (!GetPreference(w.settings.preferences, on)) return;
    // The flag is 1 to play on without waiting and 0 to wait for the end.
    platform::PlaySound(sound, wait == SoundWait::kNone ? 1 : 0);
}

}  // namespace

void PlayKeySound(MainWindow& w) {
    PlayIfOn(w, kKeySoundsOn, w.startup.dingSound, SoundWait::kNone);
}

void PlayWrongSound(MainWindow& w, SoundWait wait) {
    PlayIfOn(w, kWrongKeySoundOn, w.startup.uhohSound, wait);
}

void PlayFanfare(MainWindow& w) {
    PlayIfOn(w, kFanfareOn, w.startup.tadaSound, SoundWait::kUntilEnd);
}
