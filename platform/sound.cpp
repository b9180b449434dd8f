// Plays WAV bytes held in memory through SDL's audio callback, one sound at a time. Each
// distinct byte string is parsed and converted to the device's format once and kept, so a
// key press only swaps a pointer. Opening happens on a detached thread, because a sound
// server that accepts but never answers can block SDL for as long as it likes.
#include "platform/sound.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBufferFrames = 256;  // about 6 ms: a key's ding starts with the key
constexpr std::size_t kCachedSounds = 8;  // the program plays three; a few spare for tests
// A header that claims a tiny sample rate turns a few bytes into hours of sound; nothing
// the program plays is near this long, and a waiting play must not block the window for it.
constexpr double kLongestSoundSeconds = 60.0;
// Sample rates outside what any sound file uses: a rate of a few hertz makes SDL's converter
// spend about a second on a few bytes, and rates of some megahertz overflow its size sums.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr auto kWaitGrace = 500ms;  // how long a wait may outlast the sound's own length

// A sound in the device's format, ready for the callback.
struct PreparedSound {
    std::vector<Uint8> samples;
    Clock::duration length{};
};

// What the callback plays. Touched only under SDL_LockAudioDevice, which the callback holds
// while it runs. The sound is released on the caller's thread, never in the callback.
struct Playback {
    std::shared_ptr<const PreparedSound> sound;
    std::size_t position = 0;
    std::uint64_t playId = 0;
    Uint8 silence = 0;
};

struct CachedSound {
    std::string bytes;
    std::shared_ptr<const PreparedSound> sound;  // null: the bytes cannot be played
};

enum class Phase { Closed, Opening, Ready };

struct DeviceHandle {
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec obtained{};
};

struct AudioState {
    std::mutex mutex;  // guards phase, wanted and device against the opening thread
    Phase phase = Phase::Closed;
    bool wanted = false;  // cleared by CloseAudio while the opening thread is still at work
    DeviceHandle device;
    Playback playback;
    std::atomic<std::uint64_t> soundsStarted{0};
    std::atomic<std::uint64_t> lastDrainedPlay{0};
    std::uint64_t lastPlayId = 0;    // the caller's thread only; never reset, like the above
    std::vector<CachedSound> cache;  // the caller's thread only
    std::function<void(const std::string&, int)> observer;
};

// Never freed: an opening thread stuck in a sound server may still reach it while the
// program exits.
AudioState& Audio() {
    static AudioState* const state = new AudioState;
    return *state;
}

// --- The audio callback -------------------------------------------------------------------

void FillDeviceBuffer(void* userdata, Uint8* stream, int length) {
    auto& audio = *static_cast<AudioState*>(userdata);
    Playback& playback = audio.playback;
    std::size_t copied = 0;
    if (playback.sound && playback.position < playback.sound->samples.size()) {
        const auto& samples = playback.sound->samples;
        if (playback.position == 0) ++audio.soundsStarted;
        copied = std::min(static_cast<std::size_t>(length), samples.size() - playback.position);
        std::memcpy(stream, samples.data() + playback.position, copied);
        playback.position += copied;
        if (playback.position == samples.size()) audio.lastDrainedPlay = playback.playId;
    }
    std::memset(stream + copied, playback.silence, static_cast<std::size_t>(length) - copied);
}

// --- Opening and closing the device -------------------------------------------------------

std::optional<DeviceHandle> OpenDefaultDevice(AudioState& audio) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // or Ctrl+C and SIGTERM stop working
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::nullopt;
    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = FillDeviceBuffer;
    wanted.userdata = &audio;
    DeviceHandle device;
    device.id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &device.obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device.id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::nullopt;
    }
    return device;
}

void CloseDevice(const DeviceHandle& device) {
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void OpenOnThisThread(AudioState& audio) {
    const auto device = OpenDefaultDevice(audio);
    SDL_TLSCleanup();  // SDL frees its per-thread error text only on threads it made itself
    std::lock_guard lock(audio.mutex);
    if (device && !audio.wanted) CloseDevice(*device);  // closed while we were opening
    if (!device || !audio.wanted) {
        audio.phase = Phase::Closed;
        return;
    }
    audio.playback = Playback{};
    audio.playback.silence = device->obtained.silence;
    SDL_PauseAudioDevice(device->id, 0);
    audio.device = *device;
    audio.phase = Phase::Ready;
}

std::optional<DeviceHandle> ReadyDevice(AudioState& audio) {
    std::lock_guard lock(audio.mutex);
    if (audio.phase != Phase::Ready) return std::nullopt;
    return audio.device;
}

// --- Preparing a sound --------------------------------------------------------------------

std::vector<Uint8> ConvertToDevice(const SDL_AudioSpec& from, const Uint8* data, Uint32 length,
                                   const SDL_AudioSpec& to) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq);
    if (stream == nullptr) return {};
    std::vector<Uint8> converted;
    if (SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        converted.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got =
            SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        converted.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return converted;
}

// Null when the bytes are no WAV SDL can read, hold no samples, or run implausibly long.
std::shared_ptr<const PreparedSound> PrepareSound(const std::string& bytes,
                                                  const SDL_AudioSpec& device) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &wav, &buffer, &length) == nullptr) return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, SDL_FreeWAV);

    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes == 0 || length < frameBytes) return nullptr;
    if (wav.freq < kLowestRate || wav.freq > kHighestRate) return nullptr;
    const double seconds = static_cast<double>(length / frameBytes) / wav.freq;
    if (seconds > kLongestSoundSeconds) return nullptr;

    auto sound = std::make_shared<PreparedSound>();
    sound->samples = ConvertToDevice(wav, buffer, length, device);
    if (sound->samples.empty()) return nullptr;
    sound->length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    return sound;
}

std::shared_ptr<const PreparedSound> CachedOrPrepared(AudioState& audio, const std::string& bytes,
                                                      const SDL_AudioSpec& device) {
    for (const auto& cached : audio.cache) {
        if (cached.bytes == bytes) return cached.sound;
    }
    if (audio.cache.size() == kCachedSounds) audio.cache.erase(audio.cache.begin());
    audio.cache.push_back({bytes, PrepareSound(bytes, device)});
    return audio.cache.back().sound;
}

// --- Playing ------------------------------------------------------------------------------

// Cuts off whatever plays now. Returns the play's number, which the callback reports once
// it has taken the last sample.
std::uint64_t StartPlaying(AudioState& audio, SDL_AudioDeviceID id,
                           std::shared_ptr<const PreparedSound> sound) {
    SDL_LockAudioDevice(id);
    std::swap(audio.playback.sound, sound);
    audio.playback.position = 0;
    const std::uint64_t playId = ++audio.lastPlayId;
    audio.playback.playId = playId;
    SDL_UnlockAudioDevice(id);
    return playId;  // `sound` now holds the old one, released here, outside the callback
}

// The last samples leave the callback before they are heard, so the sound's own length
// counts too; the grace bounds the wait when the device stalls.
void WaitUntilPlayed(const AudioState& audio, std::uint64_t playId, Clock::time_point start,
                     Clock::duration length) {
    const auto heard = start + length;
    const auto latest = heard + kWaitGrace;
    std::this_thread::sleep_until(heard);
    while (audio.lastDrainedPlay.load() < playId && Clock::now() < latest) {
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
    const auto device = ReadyDevice(audio);
    if (!device) return;
    auto sound = CachedOrPrepared(audio, data, device->obtained);
    const auto start = Clock::now();
    const std::uint64_t playId = StartPlaying(audio, device->id, sound);
    if (waitFlag == 0 && sound) WaitUntilPlayed(audio, playId, start, sound->length);
}

void OpenAudioInBackground() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    audio.wanted = true;
    if (audio.phase != Phase::Closed) return;
    audio.phase = Phase::Opening;
    // Detached, never joined: it may be stuck in a sound server until the program ends.
    std::thread([&audio] { OpenOnThisThread(audio); }).detach();
}

void CloseAudio() {
    AudioState& audio = Audio();
    std::lock_guard lock(audio.mutex);
    audio.wanted = false;
    if (audio.phase != Phase::Ready) return;  // an opening thread closes what it opens
    CloseDevice(audio.device);
    audio.playback = Playback{};
    audio.cache.clear();  // the next device may want another format
    audio.device = DeviceHandle{};
    audio.phase = Phase::Closed;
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
    return Audio().soundsStarted.load();
}

bool SoundPlaying() {
    AudioState& audio = Audio();
    const auto device = ReadyDevice(audio);
    if (!device) return false;
    SDL_LockAudioDevice(device->id);
    const Playback& playback = audio.playback;
    const bool playing = playback.sound && playback.position < playback.sound->samples.size();
    SDL_UnlockAudioDevice(device->id);
    return playing;
}

void SetAudioStalled(bool stalled) {
    if (const auto device = ReadyDevice(Audio())) SDL_PauseAudioDevice(device->id, stalled);
}

}  // namespace platform
