// The start of a sound: from platform::PlaySound to the device taking the sound's first
// samples from its queue (the count of started sounds moves on), on the device the program
// opens itself, with its own buffer size; SDL's dummy driver unless SDL_AUDIODRIVER says
// otherwise. A key comes at any moment of the device's period, so each play waits a random
// part of a period first (not timed). Also reported: how long PlaySound itself takes, which
// is what a key press pays, and the first play of a sound, which prepares it; and the start
// of a sound after a quiet spell, when the device was closed and opens again for it.
#include <random>
#include <thread>

#include "bench/bench_support.h"
#include "platform/sound.h"

namespace bench {

namespace {

constexpr int kPlays = 200;
constexpr int kQuickPlays = 5;
constexpr int kColdPlays = 15;
constexpr int kQuickColdPlays = 1;
// The device closes after a quiet second; this is safely past it.
constexpr auto kDeviceClosed = std::chrono::milliseconds(1600);
constexpr auto kOpenPatience = std::chrono::seconds(10);
constexpr auto kStartPatience = std::chrono::seconds(1);
constexpr int kLongestDevicePeriodUs = 12'000;  // the program asks for about 6 ms

bool AudioOpened() {
    platform::OpenAudioInBackground();
    const auto giveUp = Clock::now() + kOpenPatience;
    while (!platform::AudioReady() && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return platform::AudioReady();
}

struct Start {
    double callUs = 0;   // PlaySound's own return
    double firstUs = 0;  // its first samples taken; negative when they never were
};

Start TimedStart(const std::string& sound) {
    Start start;
    const std::uint64_t before = platform::SoundsStarted();
    const auto begin = Clock::now();
    platform::PlaySound(sound, 1);
    start.callUs = MicrosecondsSince(begin);
    const auto giveUp = begin + kStartPatience;
    // Spinning, not sleeping: a sleep would blur the very moment being measured.
    while (platform::SoundsStarted() == before) {
        if (Clock::now() > giveUp) {
            start.firstUs = -1;
            return start;
        }
    }
    start.firstUs = MicrosecondsSince(begin);
    return start;
}

void SoundStart(benchmark::State& state) {
    if (!AudioOpened()) return state.SkipWithError("no sound device opened");
    const std::string ding = ShippedFile("ding.wav");
    // Bytes after the RIFF chunk are not read, but make a sound the cache has not prepared.
    static int unpreparedCopies = 0;
    const double unprepared =
        TimedStart(ding + std::string(static_cast<std::size_t>(++unpreparedCopies), '\0')).firstUs;
    std::mt19937 chance(7);
    std::uniform_int_distribution<int> offsetUs(0, kLongestDevicePeriodUs);
    Samples first;
    Samples call;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(offsetUs(chance)));
        const Start start = TimedStart(ding);
        if (start.firstUs < 0) return state.SkipWithError("a sound never reached the device");
        state.SetIterationTime(start.firstUs / 1e6);
        first.Add(start.firstUs);
        call.Add(start.callUs);
    }
    first.Report(state, "first_samples_us");
    call.Report(state, "play_call_us");
    state.counters["unprepared_first_samples_us"] = unprepared;
}

// The first key after a quiet spell: the device was closed and opens again for the sound.
void SoundStartAfterQuiet(benchmark::State& state) {
    if (!AudioOpened()) return state.SkipWithError("no sound device opened");
    const std::string ding = ShippedFile("ding.wav");
    TimedStart(ding);  // prepared once, as at a drill's first key
    Samples first;
    for (auto _ : state) {
        std::this_thread::sleep_for(kDeviceClosed);
        const Start start = TimedStart(ding);
        if (start.firstUs < 0) return state.SkipWithError("a sound never reached the device");
        state.SetIterationTime(start.firstUs / 1e6);
        first.Add(start.firstUs);
    }
    first.Report(state, "first_samples_us");
}

}  // namespace

void RegisterSoundBenchmarks(const RunLength& length) {
    RegisterTimed("Sound/StartOfDing", &SoundStart, benchmark::kMicrosecond, length,
                  {kPlays, kQuickPlays});
    RegisterTimed("Sound/StartOfDingAfterQuiet", &SoundStartAfterQuiet, benchmark::kMicrosecond,
                  length, {kColdPlays, kQuickColdPlays});
}

}  // namespace bench
