// Arbitrary bytes as the contents of a sound file, handed to PlaySound as start-up hands it
// the bytes of "ding.wav", on SDL's dummy device, with both wait flags. Besides not crashing,
// a waiting play must end within the sound's own length plus half a second (a hang here
// freezes the child's window), a play that does not wait must return at once, and the sound
// observer must see each call with data exactly once, with its flag.
//
// Speed, so that a campaign reaches its millions: the bytes are decoded here a second time,
// for the sound's length, only when the player took them as a sound at all; a waiting play is
// timed to its end only for sounds of a few milliseconds (how long a wait lasts is its own
// arithmetic, the same for any length, and the sound tests check it on the shipped sounds);
// and SDL's reservations for the data size a header claims are mapped, not allocated (below).
#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/sound.h"

namespace {

// Longer sounds are only started, not waited for: a wait lasts as long as the sound, and the
// campaign would spend its time listening.
constexpr double kLongestWaitedSeconds = 0.01;
// Sounds longer than a minute stay silent, so a waiting play of one returns at once; the
// margin keeps rounding in either length reckoning out of it.
constexpr double kSurelySilentSeconds = 65.0;
// What a play may take beyond its promise: thread hand-over on a busy machine, and SDL's
// converter, which needs most of a second for a minute of sound at a rate of 1 Hz.
constexpr double kSchedulingSlack = 2.0;
constexpr double kEndAllowance = 0.5;

// --- SDL's large blocks ----------------------------------------------------------------------

// SDL's WAV loader reserves the data size a header claims (up to 4 GiB from a 60-byte file)
// and fills only the bytes the file holds. The sanitizer's allocator writes the shadow of every
// block it hands out, so each such reservation cost hundreds of megabytes of page faults, a
// quarter of a second. Blocks this large are mapped instead, untouched until used, as the C
// library does for large blocks; they lose the sanitizer's red zones, the smaller ones keep
// them. Beyond 4 GiB the answer is null, as the sanitizer's allocator gave under the limit the
// runs had.
constexpr std::size_t kMappedFrom = std::size_t{16} << 20;
constexpr std::size_t kLargestBlock = std::size_t{4} << 30;

struct MappedBlocks {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> sizes;
};

MappedBlocks& Mapped() {
    static MappedBlocks* const blocks = new MappedBlocks;  // SDL may free after exit handlers
    return *blocks;
}

void* MapBlock(std::size_t size) {
    if (size > kLargestBlock) return nullptr;
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return nullptr;
    std::lock_guard lock(Mapped().mutex);
    Mapped().sizes[block] = size;
    return block;
}

// The size of a mapped block; 0 for a block of the ordinary allocator.
std::size_t MappedSize(void* block) {
    std::lock_guard lock(Mapped().mutex);
    const auto found = Mapped().sizes.find(block);
    return found == Mapped().sizes.end() ? 0 : found->second;
}

void FreeBlock(void* block) {
    const std::size_t size = MappedSize(block);
    if (size == 0) return std::free(block);
    {
        std::lock_guard lock(Mapped().mutex);
        Mapped().sizes.erase(block);
    }
    ::munmap(block, size);
}

void* AllocateBlock(std::size_t size) {
    return size >= kMappedFrom ? MapBlock(size) : std::malloc(size);
}

void* AllocateZeroed(std::size_t count, std::size_t each) {
    if (each != 0 && count > SIZE_MAX / each) return nullptr;
    const std::size_t size = count * each;
    return size >= kMappedFrom ? MapBlock(size) : std::calloc(count, each);  // maps are zeroed
}

void* ResizeBlock(void* block, std::size_t size) {
    const std::size_t mapped = block ? MappedSize(block) : 0;
    if (mapped == 0 && size < kMappedFrom) return std::realloc(block, size);
    void* moved = AllocateBlock(size);
    if (moved == nullptr || block == nullptr) return moved;
    const std::size_t old = mapped != 0 ? mapped : ::malloc_usable_size(block);
    std::memcpy(moved, block, old < size ? old : size);
    FreeBlock(block);
    return moved;
}

// --- The promises ---------------------------------------------------------------------------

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
    // Before SDL allocates anything: its blocks must all come from one allocator.
    SDL_SetMemoryFunctions(AllocateBlock, AllocateZeroed, ResizeBlock, FreeBlock);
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
    PlayWithin(data, 1, kSchedulingSlack);
    // Silent, or taken by the device already (a buffer's worth at most): a wait must end at
    // once, or after those few milliseconds.
    if (!platform::SoundPlaying()) {
        PlayWithin(data, 0, kEndAllowance + kSchedulingSlack);
        return 0;
    }
    // Something plays: these bytes, or a sound before them that bytes SDL cannot load leave
    // alone.
    const double seconds = DecodedSeconds(data);
    if (seconds < 0 || seconds > kSurelySilentSeconds) {
        PlayWithin(data, 0, kSchedulingSlack);
    } else if (seconds <= kLongestWaitedSeconds) {
        PlayWithin(data, 0, seconds + kEndAllowance + kSchedulingSlack);
    }
    return 0;
}
