// Turns the bytes of a WAV file into samples in the sound device's format, ready to be queued,
// or refuses them: not a WAV SDL can read, no samples, a sample rate no sound file uses, or
// longer than a minute. Plays nothing and keeps nothing.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl_audio_library.h"

namespace platform {

struct PreparedSound {
    std::vector<Uint8> samples;  // in the device's format
    std::chrono::steady_clock::duration length{};
};

// Null when the bytes cannot be played.
std::shared_ptr<const PreparedSound> PrepareSound(const SdlAudioLibrary& sdl,
                                                  const std::string& bytes,
                                                  const SDL_AudioSpec& device);

// The bytes with a data chunk that claims more than the file holds cut to what it holds.
// SDL plays such a chunk's bytes as they are (a WAV cut short still plays what it has), but
// first reserves the size it claims, up to 4 GiB for a few bytes of file. Other chunks are
// left as they are: SDL refuses a format chunk cut short, and so must the program.
std::string WithDataChunkCutToTheFile(std::string bytes);

}  // namespace platform
