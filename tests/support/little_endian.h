// Numbers as the bytes a WAV file holds them in, for the tests that build their own sounds.
#pragma once

#include <cstdint>
#include <string>

inline std::string LittleEndian(std::uint32_t value, int bytes = 4) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}
