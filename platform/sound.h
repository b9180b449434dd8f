// Sound from memory on SDL's own audio: one sound at a time, a new one cuts off the one
// before. The device is opened on a thread of its own, so start-up never waits for a slow
// sound server; until it is ready, and whenever a sound cannot be played (no device, damaged
// data, no samples), nothing is heard and nothing is reported.
#pragma once

#include <functional>
#include <string>

// Sees every PlaySound call that has data, with its own flag, before the sound device does.
void SetSoundObserver(std::function<void(const std::string& data, int waitFlag)> observer);

namespace platform {

// waitFlag 1: return at once while the sound plays on; 0: return when it has ended, and never
// later than its own length plus half a second. Empty data returns at once and leaves the
// sound that is playing alone.
void PlaySound(const std::string& data, int waitFlag);

void OpenAudioInBackground();  // idempotent
void CloseAudio();             // stops the sound and closes the device
bool AudioReady();             // the device is open and playing what it is given

}  // namespace platform
