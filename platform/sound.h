// Sound from memory on SDL's own audio: one sound at a time, a new one cuts off the one
// before. SDL is loaded and the device opened on a thread of its own, so start-up never waits
// for SDL or a slow sound server; until it is ready, and whenever a sound cannot be played (no
// device, damaged data, no samples, longer than a minute), nothing is heard and nothing is
// reported. The device itself closes after a quiet second and opens again for the next sound,
// so nothing wakes while nothing plays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Sees every PlaySound call that has data, with its own flag, before the sound device does.
void SetSoundObserver(std::function<void(const std::string& data, int waitFlag)> observer);

namespace platform {

// waitFlag 1: return at once while the sound plays on; 0: return when it has ended, and never
// later than its own length plus half a second. Empty data returns at once and leaves the
// sound that is playing alone. Any other data cuts off the sound that is playing, even when
// it cannot be played itself.
void PlaySound(const std::string& data, int waitFlag);

void OpenAudioInBackground();  // idempotent
void CloseAudio();             // stops the sound and closes the device
bool AudioReady();             // the device plays what it is given (opened for it if need be)

// What tests and benchmarks observe of the device, and how a test stalls it.
bool AudioOpening();                 // the opening thread has not finished yet
std::uint64_t SoundsStarted();       // sounds whose first samples the device has taken, ever
std::uint64_t SoundsPrepared();      // sounds converted for the device, ever (caller's thread)
bool SoundPlaying();                 // the device still has samples of the current sound queued
void SetAudioStalled(bool stalled);  // holds back the callback, as a stalled device would

}  // namespace platform
