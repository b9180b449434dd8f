// Arbitrary bytes as the contents of a sound file, handed to PlaySound as start-up hands it
// the bytes of "ding.wav", on SDL's dummy device, with both wait flags. Besides not crashing,
// a waiting play must end within the sound's own length plus half a second (a hang here
// freezes the child's window), a play that does not wait must return at once, and the sound
// observer must see each call with data exactly once, with its flag. Run it with
// -malloc_limit_mb=4096, as the extra checks do: SDL reserves whatever data size a header
// claims, up to 4 GiB, and fills only what is there.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sound.h"

namespace {

// Longer sounds are only started, not waited for, so that one input cannot stall the run.
constexpr double kLongestWaitedSeconds = 2.0;
// Sounds longer than a minute stay silent, so a waiting play of one returns at once; the
// margin keeps rounding in either length reckoning out of it.
constexpr double kSurelySilentSeconds = 65.0;
// What a play may take beyond its promise: thread hand-over on a busy machine, and SDL's
// converter, which needs most of a second for a minute of sound at a rate of 1 Hz.
constexpr double kSchedulingSlack = 2.0;
constexpr double kEndAllowance = 0.5;

struct ObservedCalls {
    int count = 0;
    int waitFlag = -1;
    std::string data;
};
ObservedCalls observed;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "sound path broke its promise: %s\n", what);
    std::abort();
}

// The sound's length as SDL decodes it; negative when SDL cannot load it, which leaves the
// sound silent.
double DecodedSeconds(const std::string& data) {
    if (data.empty()) return -1;
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &length) == nullptr) return -1;
    SDL_FreeWAV(samples);
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) return -1;
    return static_cast<double>(length) / frameBytes / format.freq;
}

void PlayWithin(const std::string& data, int waitFlag, double allowedSeconds) {
    observed = {};
    const auto start = std::chrono::steady_clock::now();
    platform::PlaySound(data, waitFlag);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() > allowedSeconds) {
        std::fprintf(stderr, "PlaySound(%zu bytes, %d) took %.2f s, allowed %.2f s\n", data.size(),
                     waitFlag, took.count(), allowedSeconds);
        std::abort();
    }
    if (data.empty()) {
        Require(observed.count == 0, "the observer saw a call without data");
    } else {
        Require(observed.count == 1, "the observer did not see the call exactly once");
        Require(observed.waitFlag == waitFlag, "the observer saw another wait flag");
        Require(observed.data == data, "the observer saw other data");
    }
}

// SDL keeps what its start-up allocated until SDL_Quit, which the leak check would report.
void CloseAudioAndSdl() {
    platform::CloseAudio();
    SDL_Quit();
}

}  // namespace

// SDL's converter asks calloc for an overflowed size when a header claims a sample rate
// between 4 and 8 MHz, and copes with the null the C library returns by leaving the sound
// silent: let the sanitizer return null too. SDL itself is built without frame pointers, so
// allocations are traced the slow way, or no stack would reach our code.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:fast_unwind_on_malloc=0";
}

// SDL keeps the error text of a thread it did not create until the process ends (short of
// SDL_TLSCleanup on that thread). The opening thread is one: its initialisation allocates that
// text once per run, wherever the inliner leaves the frames.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:OpenOnThisThread\nleak:OpenAudioInBackground\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Never a real device: the run must be silent and must not depend on a sound server.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetSoundObserver([](const std::string& data, int waitFlag) {
        ++observed.count;
        observed.waitFlag = waitFlag;
        observed.data = data;
    });
    platform::OpenAudioInBackground();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!platform::AudioReady()) {
        Require(std::chrono::steady_clock::now() < deadline,
                "the dummy audio device was not ready after 10 seconds");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::atexit(CloseAudioAndSdl);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string data(reinterpret_cast<const char*>(bytes), size);
    const auto loadStart = std::chrono::steady_clock::now();
    const double seconds = DecodedSeconds(data);
    // The first play loads the bytes the same way; under the sanitizer that alone can take a
    // while when a header claims gigabytes, which SDL reserves though it fills only a little.
    const std::chrono::duration<double> load = std::chrono::steady_clock::now() - loadStart;
    PlayWithin(data, 1, load.count() + kSchedulingSlack);
    if (seconds > kSurelySilentSeconds) {
        PlayWithin(data, 0, kSchedulingSlack);
    } else if (seconds <= kLongestWaitedSeconds) {
        const double length = seconds > 0 ? seconds : 0;
        PlayWithin(data, 0, length + kEndAllowance + kSchedulingSlack);
    }
    return 0;
}
