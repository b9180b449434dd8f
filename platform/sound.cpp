// Plays WAV bytes held in memory through SDL's queued audio, one sound at a time: a new sound
// clears the queue and queues its own samples, so it cuts off the one before. Each distinct
// byte string is parsed and converted to the device's format once and kept, so a key press
// only queues samples that are ready.
//
// One audio thread of our own, started by the first OpenAudioInBackground and never joined,
// loads SDL, initialises its audio and opens and closes the device, because a sound server
// that accepts but never answers can block SDL for as long as it likes. SDL 2 wakes its device
// thread every buffer while a device is open, playing or not (a paused device is fed silence
// just as often), so the device is closed once it has been quiet for a second and opened again
// for the next sound; while nothing plays, no thread of the sound player wakes at all.
#include "platform/sound.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl_audio_library.h"
#include "platform/sound_preparation.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using platform::PreparedSound;
using platform::SdlAudioLibrary;

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBufferFrames = 256;      // about 6 ms: a key's ding starts with the key
constexpr std::size_t kCachedSounds = 8;      // the program plays three; a few spare for tests
constexpr auto kWaitGrace = 500ms;            // how long a wait may outlast the sound's own length
constexpr auto kQuietBeforeClosing = 1s;      // typing keeps the device open between keys
constexpr auto kRecheckWhilePlaying = 100ms;  // a stalled device still holds samples

enum class Phase { Closed, Opening, Ready };

// The sound last handed to the device, and how far the device has taken it.
struct CurrentPlay {
    std::shared_ptr<const PreparedSound> sound;  // null: cut off, or silent
    std::uint64_t id = 0;
    bool queued = false;   // its samples are in the device's queue
    bool started = false;  // the device has taken some of them (and they were counted)
    bool drained = false;  // the device has taken all of them
};

// Kept across closing: an activity opens the device again, most often in the same format, and
// converting a sound again would cost its first key a millisecond or more.
struct CachedSound {
    std::string bytes;
    SDL_AudioSpec device{};                      // the format it was converted to
    std::shared_ptr<const PreparedSound> sound;  // null: the bytes cannot be played
};

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

// Everything but the cache and the observer is guarded by `mutex`. The audio thread holds it
// except while it loads SDL or opens the device, which may block; `threadInSdl` says so.
struct AudioState {
    std::mutex mutex;
    std::condition_variable wake;  // the audio thread has something to do
    Phase phase = Phase::Closed;
    bool wanted = false;  // OpenAudioInBackground asked, and CloseAudio has not since
    bool threadStarted = false;
    bool threadInSdl = false;
    const SdlAudioLibrary* sdl = nullptr;
    bool subsystemUp = false;
    SDL_AudioDeviceID device = 0;  // 0 while closed, also while closed for quiet
    SDL_AudioSpec format{};        // what the first opening obtained; sounds are prepared in it
    bool stalled = false;
    CurrentPlay play;
    Clock::time_point quietFrom{};  // the device may close from then on
    std::uint64_t soundsStarted = 0;
    std::uint64_t lastPlayId = 0;
    std::vector<CachedSound> cache;    // the caller's thread only
    std::uint64_t soundsPrepared = 0;  // the caller's thread only
    std::function<void(const std::string&, int)> observer;
};

// Never freed: an audio thread stuck in a sound server may still reach it while the program
// exits.
AudioState& Audio() {
    static AudioState* const state = new AudioState;
    return *state;
}

SDL_AudioSpec DeviceRequest(int rate, SDL_AudioFormat format, Uint8 channels, Uint16 frames) {
    SDL_AudioSpec request{};
    request.freq = rate;
    request.format = format;
    request.channels = channels;
    request.samples = frames;
    request.callback = nullptr;  // queued audio
    return request;
}

// --- With the mutex held ------------------------------------------------------------------

// Counts the current play as started once the queue holds fewer of its bytes than were queued.
void NoteProgress(AudioState& audio) {
    CurrentPlay& play = audio.play;
    if (audio.device == 0 || !play.queued || play.drained) return;
    const Uint32 left = audio.sdl->GetQueuedAudioSize(audio.device);
    if (!play.started && left < play.sound->samples.size()) {
        play.started = true;
        ++audio.soundsStarted;
    }
    if (left == 0) play.drained = true;
}

void QueueCurrentPlay(AudioState& audio) {
    const SdlAudioLibrary& sdl = *audio.sdl;
    sdl.ClearQueuedAudio(audio.device);
    CurrentPlay& play = audio.play;
    if (!play.sound) return;
    const auto& samples = play.sound->samples;
    play.queued =
        sdl.QueueAudio(audio.device, samples.data(), static_cast<Uint32>(samples.size())) == 0;
    if (!play.queued) play.drained = true;  // nothing will play; a wait need not last
    audio.quietFrom = std::max(
        audio.quietFrom, Clock::now() + play.sound->length + kWaitGrace + kQuietBeforeClosing);
}

void CloseDevice(AudioState& audio) {
    NoteProgress(audio);
    audio.sdl->CloseAudioDevice(audio.device);
    audio.device = 0;
}

void ShutDown(AudioState& audio) {
    if (audio.device != 0) CloseDevice(audio);
    if (audio.subsystemUp) audio.sdl->QuitSubSystem(SDL_INIT_AUDIO);
    audio.subsystemUp = false;
}

// --- The audio thread ---------------------------------------------------------------------

// Loads SDL, initialises its audio and opens the default device, without the mutex.
void OpenFirstTime(AudioState& audio, std::unique_lock<std::mutex>& lock) {
    audio.threadInSdl = true;
    lock.unlock();
    const SdlAudioLibrary* sdl = platform::LoadSdlAudioLibrary();
    bool up = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec obtained{};
    if (sdl != nullptr) {
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // or Ctrl+C and SIGTERM stop working
        up = sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (up) {
            SDL_AudioSpec wanted = DeviceRequest(kDeviceRate, AUDIO_S16SYS, 2, kDeviceBufferFrames);
            device =
                sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
            if (device == 0) sdl->QuitSubSystem(SDL_INIT_AUDIO);
        }
        sdl->TLSCleanup();  // SDL frees its per-thread error text only on threads it made itself
    }
    lock.lock();
    audio.threadInSdl = false;
    if (device == 0) {
        audio.wanted = false;  // until asked again
        audio.phase = Phase::Closed;
        return;
    }
    audio.sdl = sdl;
    audio.subsystemUp = true;
    audio.device = device;
    audio.format = obtained;
    audio.quietFrom = Clock::now() + kQuietBeforeClosing;
    sdl->PauseAudioDevice(device, audio.stalled ? 1 : 0);
}

// Opens the device again, in the format of the first opening, for the play that waits.
void Reopen(AudioState& audio, std::unique_lock<std::mutex>& lock) {
    const SdlAudioLibrary& sdl = *audio.sdl;
    SDL_AudioSpec wanted = DeviceRequest(audio.format.freq, audio.format.format,
                                         audio.format.channels, audio.format.samples);
    audio.threadInSdl = true;
    lock.unlock();
    const SDL_AudioDeviceID device = sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    sdl.TLSCleanup();
    lock.lock();
    audio.threadInSdl = false;
    if (device == 0) {
        audio.play.sound = nullptr;  // silent, as with no device
        audio.play.drained = true;
        return;
    }
    audio.device = device;
    if (!audio.wanted) return;  // closed meanwhile: shut down by the caller's next round
    QueueCurrentPlay(audio);
    sdl.PauseAudioDevice(device, audio.stalled ? 1 : 0);
}

bool QuietLongEnough(AudioState& audio) {
    if (Clock::now() < audio.quietFrom) return false;
    NoteProgress(audio);
    const bool quiet = !audio.stalled && (!audio.play.queued || audio.play.drained);
    if (!quiet) audio.quietFrom = Clock::now() + kRecheckWhilePlaying;
    return quiet;
}

void RunAudioThread(AudioState& audio) {
    std::unique_lock lock(audio.mutex);
    for (;;) {
        if (!audio.wanted) {
            ShutDown(audio);
            audio.phase = Phase::Closed;
            audio.wake.wait(lock);
        } else if (!audio.subsystemUp) {
            OpenFirstTime(audio, lock);
        } else if (audio.phase == Phase::Opening) {
            audio.phase = Phase::Ready;
        } else if (audio.device == 0 && audio.play.sound && !audio.play.queued) {
            Reopen(audio, lock);
        } else if (audio.device != 0) {
            if (QuietLongEnough(audio)) {
                CloseDevice(audio);
            } else {
                audio.wake.wait_until(lock, audio.quietFrom);
            }
        } else {
            audio.wake.wait(lock);
        }
    }
}

// --- The caller's thread ------------------------------------------------------------------

std::shared_ptr<const PreparedSound> CachedOrPrepared(AudioState& audio, const SdlAudioLibrary& sdl,
                                                      const std::string& bytes,
                                                      const SDL_AudioSpec& device) {
    for (const auto& cached : audio.cache) {
        if (SameFormat(cached.device, device) && cached.bytes == bytes) return cached.sound;
    }
    if (audio.cache.size() == kCachedSounds) audio.cache.erase(audio.cache.begin());
    ++audio.soundsPrepared;
    audio.cache.push_back({bytes, device, platform::PrepareSound(sdl, bytes, device)});
    return audio.cache.back().sound;
}

// Cuts off whatever plays now and hands the sound to the device, or to the audio thread to
// open the device for it. Returns the play's number; 0 when audio was closed meanwhile.
std::uint64_t StartPlaying(AudioState& audio, std::shared_ptr<const PreparedSound> sound) {
    std::shared_ptr<const PreparedSound> cutOff;  // released after the lock below
    std::lock_guard lock(audio.mutex);
    if (audio.phase != Phase::Ready) return 0;
    NoteProgress(audio);  // the play cut off is counted if it had started
    cutOff = std::move(audio.play.sound);
    audio.play = CurrentPlay{std::move(sound), ++audio.lastPlayId};
    if (audio.device != 0) {
        QueueCurrentPlay(audio);
    } else if (audio.play.sound) {
        audio.wake.notify_one();
    }
    return audio.play.id;
}

bool Drained(AudioState& audio, std::uint64_t playId) {
    std::lock_guard lock(audio.mutex);
    if (audio.phase != Phase::Ready || audio.play.id != playId) return true;
    NoteProgress(audio);
    return audio.play.drained;
}

// The last samples leave the queue before they are heard, so the sound's own length counts
// too; the grace bounds the wait when the device stalls.
void WaitUntilPlayed(AudioState& audio, std::uint64_t playId, Clock::time_point start,
                     Clock::duration length) {
    const auto heard = start + length;
    const auto latest = heard + kWaitGrace;
    std::this_thread::sleep_until(heard);
    while (!Drained(audio, playId) && Clock::now() < latest) {
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace

void SetSoundObserver(std::function<void(const std::string& data, int waitFlag)> observer) {
    Audio().observer = std::move(observer);
}

namespace platform {

void PlaySound(const std::string& data, int waitFlag) {
    if (data.empty()) return;
    AudioState& audio = Audio();
    if (audio.observer) audio.observer(data, waitFlag);
    const SdlAudioLibrary* sdl = nullptr;
    SDL_AudioSpec format{};
    {
        std::lock_guard lock(audio.mutex);
        if (audio.phase != Phase::Ready) return;
        sdl = audio.sdl;
        format = audio.format;
    }
    const auto sound = CachedOrPrepared(audio, *sdl, data, format);
    const auto start = Clock::now();
    const std::uint64_t playId = StartPlaying(audio, sound);
    if (waitFlag == 0 && sound && playId != 0) {
        WaitUntilPlayed(audio, playId, start, sound->length);
    }
}

void OpenAudioInBackground() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    audio.wanted = true;
    if (audio.phase == Phase::Closed) audio.phase = Phase::Opening;
    if (!audio.threadStarted) {
        audio.threadStarted = true;
        // Detached, never joined: it may be stuck in a sound server until the program ends.
        std::thread([&audio] { RunAudioThread(audio); }).detach();
    }
    audio.wake.notify_one();
}

void CloseAudio() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    audio.wanted = false;
    // While the audio thread is inside SDL, it shuts down what it opened once it is back.
    if (!audio.threadInSdl) ShutDown(audio);
    audio.phase = Phase::Closed;
    audio.play = CurrentPlay{};
    audio.wake.notify_one();
}

bool AudioReady() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    return audio.phase == Phase::Ready;
}

bool AudioOpening() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    return audio.phase == Phase::Opening;
}

std::uint64_t SoundsStarted() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    NoteProgress(audio);
    return audio.soundsStarted;
}

std::uint64_t SoundsPrepared() {
    return Audio().soundsPrepared;
}

bool SoundPlaying() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    if (audio.phase != Phase::Ready) return false;
    // A sound handed to the audio thread to open the device for is playing already.
    if (audio.device == 0) return audio.play.sound && !audio.play.queued;
    return audio.sdl->GetQueuedAudioSize(audio.device) > 0;
}

void SetAudioStalled(bool stalled) {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    audio.stalled = stalled;
    if (audio.device != 0) audio.sdl->PauseAudioDevice(audio.device, stalled ? 1 : 0);
}

}  // namespace platform
