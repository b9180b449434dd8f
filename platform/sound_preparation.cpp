#include "platform/sound_preparation.h"

#include <climits>
#include <cstdint>

namespace platform {

namespace {

// A header that claims a tiny sample rate turns a few bytes into hours of sound; nothing
// the program plays is near this long, and a waiting play must not block the window for it.
constexpr double kLongestSoundSeconds = 60.0;
// Sample rates outside what any sound file uses: a rate of a few hertz makes SDL's converter
// spend about a second on a few bytes, and rates of some megahertz overflow its size sums.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

constexpr std::size_t kRiffHeaderBytes = 12;  // "RIFF", its size, "WAVE"
constexpr std::size_t kChunkHeaderBytes = 8;  // the chunk's name and size

std::uint32_t ReadLittleEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void WriteLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::vector<Uint8> ConvertToDevice(const SdlAudioLibrary& sdl, const SDL_AudioSpec& from,
                                   const Uint8* data, Uint32 length, const SDL_AudioSpec& to) {
    SDL_AudioStream* stream =
        sdl.NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq);
    if (stream == nullptr) return {};
    std::vector<Uint8> converted;
    if (sdl.AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
        sdl.AudioStreamFlush(stream) == 0) {
        converted.resize(static_cast<std::size_t>(sdl.AudioStreamAvailable(stream)));
        const int got =
            sdl.AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        converted.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    sdl.FreeAudioStream(stream);
    return converted;
}

}  // namespace

std::string WithDataChunkCutToTheFile(std::string bytes) {
    if (bytes.size() < kRiffHeaderBytes || bytes.compare(0, 4, "RIFF") != 0) return bytes;
    std::size_t at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= bytes.size()) {
        const std::uint64_t claimed = ReadLittleEndian32(bytes, at + 4);
        const std::size_t present = bytes.size() - at - kChunkHeaderBytes;
        if (bytes.compare(at, 4, "data") == 0 && claimed > present) {
            WriteLittleEndian32(bytes, at + 4, static_cast<std::uint32_t>(present));
            break;
        }
        at += kChunkHeaderBytes + claimed + (claimed & 1);  // chunks start on even offsets
    }
    return bytes;
}

std::shared_ptr<const PreparedSound> PrepareSound(const SdlAudioLibrary& sdl,
                                                  const std::string& bytes,
                                                  const SDL_AudioSpec& device) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    const std::string cut = WithDataChunkCutToTheFile(bytes);
    SDL_RWops* source = sdl.RWFromConstMem(cut.data(), static_cast<int>(cut.size()));
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (sdl.LoadWAV_RW(source, 1, &wav, &buffer, &length) == nullptr) return nullptr;
    const std::unique_ptr<Uint8, decltype(sdl.FreeWAV)> owned(buffer, sdl.FreeWAV);

    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes == 0 || length < frameBytes) return nullptr;
    if (wav.freq < kLowestRate || wav.freq > kHighestRate) return nullptr;
    const double seconds = static_cast<double>(length / frameBytes) / wav.freq;
    if (seconds > kLongestSoundSeconds) return nullptr;

    auto sound = std::make_shared<PreparedSound>();
    sound->samples = ConvertToDevice(sdl, wav, buffer, length, device);
    if (sound->samples.empty()) return nullptr;
    sound->length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
    return sound;
}

}  // namespace platform
