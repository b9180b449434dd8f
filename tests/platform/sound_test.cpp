// Sound from memory on the real SDL device, opened with the dummy driver (which takes samples
// at the real rate), and the shipped sound files as SDL reads them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.h"
#include "tests/support/little_endian.h"
#include "tests/support/program_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3s) {
    const auto giveUp = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct LoadedWav {
    bool loaded = false;
    SDL_AudioSpec audio{};
    std::vector<std::int16_t> samples;  // only for 16-bit files
    double seconds = 0;
};

LoadedWav LoadWav(const std::string& bytes) {
    LoadedWav wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (SDL_LoadWAV_RW(source, 1, &wav.audio, &buffer, &length) == nullptr) return wav;
    wav.loaded = true;
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.audio.format) / 8 * wav.audio.channels;
    wav.seconds = static_cast<double>(length / frameBytes) / wav.audio.freq;
    if (SDL_AUDIO_BITSIZE(wav.audio.format) == 16) {
        const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
        wav.samples.assign(first, first + length / 2);
    }
    SDL_FreeWAV(buffer);
    return wav;
}

// A mono 16-bit PCM header whose data chunk claims `claimedBytes`, followed by `samples`.
std::string WavHeader(std::uint32_t rate, std::uint32_t claimedBytes, int formatTag = 1) {
    return "RIFF" + LittleEndian(36 + claimedBytes, 4) + "WAVEfmt " + LittleEndian(16, 4) +
           LittleEndian(formatTag, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
           LittleEndian(rate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) + "data" +
           LittleEndian(claimedBytes, 4);
}

// The device stays open across the tests, as it does across a run of the program.
class SoundTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::OpenAudioInBackground();
        ASSERT_TRUE(WaitFor(platform::AudioReady)) << "the dummy audio device did not open";
    }
    void TearDown() override { SetSoundObserver(nullptr); }

    // Plays `data` waiting: the play lasts the sound's own length, at most half a second more,
    // and ends once the device has taken every sample.
    static void ExpectAWaitOfItsOwnLength(const std::string& data) {
        const double seconds = LoadWav(data).seconds;
        const auto start = Clock::now();
        platform::PlaySound(data, 0);
        const double waited = SecondsSince(start);
        EXPECT_GE(waited, seconds);
        EXPECT_LT(waited, seconds + 0.6);
        EXPECT_FALSE(platform::SoundPlaying()) << "returned before the device took every sample";
    }

    // Plays without waiting and returns once the device has taken its first samples.
    void StartAndSeeItPlay(const std::string& data) {
        const auto before = platform::SoundsStarted();
        platform::PlaySound(data, 1);
        ASSERT_TRUE(WaitFor([&] { return platform::SoundsStarted() > before; }))
            << "the device never started the sound";
    }

    const std::string ding_ = ShippedFile("ding.wav");
    const std::string uhoh_ = ShippedFile("uhoh.wav");
    const std::string tada_ = ShippedFile("tada.wav");
};

TEST_F(SoundTest, EmptyDataReturnsAtOnceAndLeavesThePlayingSoundAlone) {
    ASSERT_NO_FATAL_FAILURE(StartAndSeeItPlay(tada_));
    int observed = 0;
    SetSoundObserver([&](const std::string&, int) { ++observed; });
    const auto startedBefore = platform::SoundsStarted();

    for (int waitFlag : {0, 1}) {
        const auto start = Clock::now();
        platform::PlaySound("", waitFlag);
        EXPECT_LT(SecondsSince(start), 0.02) << "wait flag " << waitFlag;
    }

    EXPECT_EQ(observed, 0);
    EXPECT_TRUE(platform::SoundPlaying()) << "the fanfare was stopped";
    EXPECT_EQ(platform::SoundsStarted(), startedBefore);
}

TEST_F(SoundTest, TheObserverSeesEachCallWithItsFlagBeforeTheDevice) {
    struct Seen {
        std::string data;
        int waitFlag;
        std::uint64_t startedAtCall;
    };
    std::vector<Seen> seen;
    SetSoundObserver([&](const std::string& data, int waitFlag) {
        // Several device buffers: had the sound already been handed over, it would start now.
        std::this_thread::sleep_for(20ms);
        seen.push_back({data, waitFlag, platform::SoundsStarted()});
    });
    const std::string garbage = "not a sound at all";
    struct Call {
        const std::string& data;
        int waitFlag;
    };
    const Call calls[] = {{ding_, 1}, {uhoh_, 0}, {garbage, 0}, {ding_, 1}};
    std::vector<std::uint64_t> startedBefore;
    for (const Call& call : calls) {
        // Each earlier sound has started (or was silent), so only this call could move the
        // count, and the observer must see it unmoved.
        startedBefore.push_back(platform::SoundsStarted());
        platform::PlaySound(call.data, call.waitFlag);
        if (&call.data != &garbage) {
            ASSERT_TRUE(WaitFor([&] { return platform::SoundsStarted() > startedBefore.back(); }));
        }
    }

    ASSERT_EQ(seen.size(), std::size(calls));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i));
        EXPECT_TRUE(seen[i].data == calls[i].data);
        EXPECT_EQ(seen[i].waitFlag, calls[i].waitFlag);
        EXPECT_EQ(seen[i].startedAtCall, startedBefore[i]);
    }
}

TEST_F(SoundTest, ASecondPlayCutsOffTheFirst) {
    const double tadaSeconds = LoadWav(tada_).seconds;
    const double dingSeconds = LoadWav(ding_).seconds;
    const auto tadaStart = Clock::now();
    ASSERT_NO_FATAL_FAILURE(StartAndSeeItPlay(tada_));
    ASSERT_NO_FATAL_FAILURE(StartAndSeeItPlay(ding_));

    std::this_thread::sleep_for(std::chrono::duration<double>(dingSeconds + 0.1));

    ASSERT_LT(SecondsSince(tadaStart), tadaSeconds) << "too slow to tell: the fanfare ended";
    EXPECT_FALSE(platform::SoundPlaying()) << "the fanfare went on under the ding";
}

TEST_F(SoundTest, AWaitingPlayLastsTheSoundsOwnLength) {
    for (const char* name : {"tada.wav", "ding.wav"}) {
        SCOPED_TRACE(name);
        ExpectAWaitOfItsOwnLength(ShippedFile(name));
    }
}

TEST_F(SoundTest, DamagedDataIsSilentCutsOffTheSoundAndAWaitReturnsAtOnce) {
    struct Case {
        const char* name;
        std::string data;
    };
    const Case cases[] = {
        {"garbage", std::string(300, '\x5A')},
        {"a truncated header", ding_.substr(0, 20)},
        {"a header with a zero-length data chunk", WavHeader(22050, 0)},
        {"a header claiming 2 GiB with no samples", WavHeader(22050, 0x7FFFFFF0u)},
        {"an encoding SDL cannot read", WavHeader(22050, 400, 0x55) + std::string(400, '\1')},
        // 20,000 frames at 8 Hz would hold the window for 40 minutes (in 430 MB).
        {"an 8 Hz header turning bytes into minutes",
         WavHeader(8, 40000) + std::string(40000, '\1')},
        {"a 1 Hz header that takes SDL a second to convert",
         WavHeader(1, 100) + std::string(100, '\1')},
        {"a rate of megahertz that overflows the converter",
         WavHeader(5'000'000, 4000) + std::string(4000, '\1')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartAndSeeItPlay(tada_));
        const auto startedBefore = platform::SoundsStarted();

        platform::PlaySound(c.data, 1);
        std::this_thread::sleep_for(30ms);  // several device buffers
        // Checked before any waiting play, which would last as long as the sound it found.
        ASSERT_EQ(platform::SoundsStarted(), startedBefore) << "something was played";
        EXPECT_FALSE(platform::SoundPlaying()) << "the fanfare was not cut off";

        const auto start = Clock::now();
        platform::PlaySound(c.data, 0);
        EXPECT_LT(SecondsSince(start), 0.1);
    }
}

TEST_F(SoundTest, AStalledDeviceEndsAWaitHalfASecondAfterTheSound) {
    const double seconds = LoadWav(ding_).seconds;
    struct Case {
        const char* name;
        bool reopen;  // plays counted on an earlier device must not end this wait early
    };
    for (const Case& c : {Case{"on the first device", false}, Case{"on a reopened one", true}}) {
        SCOPED_TRACE(c.name);
        platform::PlaySound(uhoh_, 0);
        if (c.reopen) {
            platform::CloseAudio();
            platform::OpenAudioInBackground();
            ASSERT_TRUE(WaitFor(platform::AudioReady));
        }
        const auto startedBefore = platform::SoundsStarted();
        platform::SetAudioStalled(true);
        const auto start = Clock::now();
        platform::PlaySound(ding_, 0);
        const double waited = SecondsSince(start);
        platform::SetAudioStalled(false);

        EXPECT_GE(waited, seconds + 0.45) << "ended before the device took the samples";
        EXPECT_LT(waited, seconds + 0.6);
        EXPECT_EQ(platform::SoundsStarted(), startedBefore);
        EXPECT_TRUE(WaitFor([&] { return platform::SoundsStarted() > startedBefore; }))
            << "the sound did not go on once the device moved again";
    }
}

TEST_F(SoundTest, WithoutADevicePlaysAreSilentAndDoNotBlock) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string usualDriver = driver != nullptr ? driver : "dummy";
    int observed = 0;
    SetSoundObserver([&](const std::string&, int) { ++observed; });

    struct Case {
        const char* name;
        std::function<void()> leaveNoDevice;
    };
    const Case cases[] = {
        {"closed", [] {}},
        {"no driver that opens",
         [] {
             setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
             platform::OpenAudioInBackground();
             ASSERT_TRUE(WaitFor([] { return !platform::AudioOpening(); }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        observed = 0;
        platform::CloseAudio();
        c.leaveNoDevice();
        ASSERT_FALSE(platform::AudioReady());

        const auto start = Clock::now();
        platform::PlaySound(tada_, 0);
        EXPECT_LT(SecondsSince(start), 0.05);
        EXPECT_EQ(observed, 1) << "the observer sees plays with no device too";
        EXPECT_FALSE(platform::SoundPlaying());
    }

    setenv("SDL_AUDIODRIVER", usualDriver.c_str(), 1);
    platform::OpenAudioInBackground();
    ASSERT_TRUE(WaitFor(platform::AudioReady)) << "the device did not open again";
    ASSERT_NO_FATAL_FAILURE(StartAndSeeItPlay(uhoh_));
}

// SDL names the thread that feeds an open device "SDLAudioP" and a number.
int SdlDeviceThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) == 0) ++count;
    }
    return count;
}

// SDL wakes a device's thread every buffer even while it plays nothing, so a quiet device is
// closed, and the next sound opens it again.
TEST_F(SoundTest, AQuietDeviceClosesAndTheNextSoundOpensIt) {
    platform::PlaySound(ding_, 0);
    ASSERT_GE(SdlDeviceThreads(), 1) << "no device thread to watch: this shows nothing";
    EXPECT_TRUE(WaitFor([] { return SdlDeviceThreads() == 0; }, 4s))
        << "the device stayed open while nothing played";
    EXPECT_TRUE(platform::AudioReady());

    ExpectAWaitOfItsOwnLength(tada_);

    platform::SetAudioStalled(true);
    const auto startedBefore = platform::SoundsStarted();
    platform::PlaySound(uhoh_, 1);
    std::this_thread::sleep_for(1500ms);  // past the quiet second
    EXPECT_GE(SdlDeviceThreads(), 1) << "a device holding samples was closed";
    EXPECT_EQ(platform::SoundsStarted(), startedBefore);
    platform::SetAudioStalled(false);
    EXPECT_TRUE(WaitFor([&] { return platform::SoundsStarted() > startedBefore; }));
}

// Leaving an activity closes the device; the next one opens it again in the same format, and
// its first key must not pay for converting its sound once more.
TEST_F(SoundTest, ASoundIsConvertedOnceAcrossClosingAndOpeningAgain) {
    StartAndSeeItPlay(ding_);
    const auto prepared = platform::SoundsPrepared();
    platform::CloseAudio();
    platform::OpenAudioInBackground();
    ASSERT_TRUE(WaitFor(platform::AudioReady)) << "the device did not open again";

    StartAndSeeItPlay(ding_);
    EXPECT_EQ(platform::SoundsPrepared(), prepared) << "the same sound was converted again";
    const std::string fresh = WavHeader(22050, 400) + std::string(400, '\x10');
    StartAndSeeItPlay(fresh);
    EXPECT_EQ(platform::SoundsPrepared(), prepared + 1) << "a new sound was not converted";
}

bool Quick(const std::function<void()>& call) {
    const auto start = Clock::now();
    call();
    return SecondsSince(start) < 0.1;
}

// Runs in a child process, since the opening thread stays stuck until the process ends.
// Exits with 0 when nothing waited for the device.
[[noreturn]] void PlayWhileTheServerNeverAnswers() {
    alarm(10);  // a regression that blocks fails the test instead of hanging it
    const auto fifo = std::filesystem::temp_directory_path() /
                      ("plinkety-stuck-audio-" + std::to_string(getpid()));
    auto fail = [&](const char* what) {
        std::filesystem::remove(fifo);
        std::cerr << what << std::endl;
        std::exit(1);
    };
    if (mkfifo(fifo.c_str(), 0600) != 0) fail("cannot make the FIFO");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", fifo.c_str(), 1);

    if (!Quick(platform::OpenAudioInBackground)) fail("opening waited for the device");
    std::this_thread::sleep_for(300ms);
    if (!platform::AudioOpening()) fail("the device did not block, so this shows nothing");
    std::filesystem::remove(fifo);  // the opening thread is inside open() already
    const std::string tada = ShippedFile("tada.wav");
    if (!Quick([&] { platform::PlaySound(tada, 0); })) fail("a waiting play blocked");
    if (!Quick(platform::CloseAudio)) fail("closing blocked");
    std::exit(0);  // runs the static destructors with the opening thread still stuck
}

// A FIFO that nobody reads makes SDL's disk driver block in its open for ever: a stand-in for
// a sound server that accepts and never answers.
TEST(SoundServerTest, AServerThatNeverAnswersBlocksNeitherStartNorPlayNorExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWhileTheServerNeverAnswers(), testing::ExitedWithCode(0), "");
}

TEST(ShippedSoundTest, LoadThroughSdlWithASaneFormatAndLength) {
    struct Case {
        const char* name;
        double shortest, longest;  // seconds
    };
    const Case cases[] = {
        {"ding.wav", 0.15, 0.25},
        {"uhoh.wav", 0.3, 0.5},
        {"tada.wav", 1.0, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedWav wav = LoadWav(ShippedFile(c.name));
        ASSERT_TRUE(wav.loaded) << SDL_GetError();
        EXPECT_EQ(wav.audio.format, AUDIO_S16LSB);
        EXPECT_EQ(wav.audio.channels, 1);
        EXPECT_EQ(wav.audio.freq, 22050);
        EXPECT_GE(wav.seconds, c.shortest);
        EXPECT_LE(wav.seconds, c.longest);
        ASSERT_FALSE(wav.samples.empty());

        int loudest = 0;
        for (std::int16_t s : wav.samples) loudest = std::max(loudest, std::abs(int{s}));
        const double peakDb = 20 * std::log10(loudest / 32768.0);
        EXPECT_GT(peakDb, -9.0) << "too quiet to hear over a classroom";
        EXPECT_LT(peakDb, -4.0) << "too loud for headphones";
        // Starting or ending far from zero is heard as a click.
        EXPECT_LT(std::abs(int{wav.samples.front()}), 330);
        EXPECT_LT(std::abs(int{wav.samples.back()}), 330);
    }
}

}  // namespace
