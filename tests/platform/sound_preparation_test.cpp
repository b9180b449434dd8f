// The data chunk of a WAV cut to the file before SDL reads it, so a header that claims more
// than is there reserves nothing.
#include "platform/sound_preparation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/little_endian.h"

namespace {

// The claimed size is written as given and not measured from the body, so a case can make the two
// disagree. No pad byte is added: a body of odd length must bring its own.
std::string Chunk(const std::string& name, std::uint32_t claimed, const std::string& body) {
    return name + LittleEndian(claimed) + body;
}

// The RIFF size counts the bytes really present, 4 for "WAVE" plus the chunks, so an input that is
// cut and its expected result differ in the data chunk's size field alone.
std::string Riff(const std::string& chunks) {
    return "RIFF" + LittleEndian(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WavChunkCutTest, CutsOnlyADataChunkClaimingMoreThanTheFileHolds) {
    const std::string fmt = Chunk("fmt ", 16, std::string(16, '\1'));
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // In the LIST case the body is 3 bytes and a NUL pad; the explicit length 4 keeps that NUL in
    // the string. The data chunk behind it then goes from a claim of 100 to the 2 bytes there.
    const Case cases[] = {
        {"a whole file", Riff(fmt + Chunk("data", 4, "abcd")),
         Riff(fmt + Chunk("data", 4, "abcd"))},
        {"data claiming 2 GiB", Riff(fmt + Chunk("data", 0x7FFFFFF0u, "abcd")),
         Riff(fmt + Chunk("data", 4, "abcd"))},
        {"data claiming 4 GiB with nothing there", Riff(fmt + Chunk("data", 0xFFFFFFFFu, "")),
         Riff(fmt + Chunk("data", 0, ""))},
        {"an odd chunk and its pad byte before the data",
         Riff(fmt + Chunk("LIST", 3, std::string("xyz\0", 4)) + Chunk("data", 100, "ab")),
         Riff(fmt + Chunk("LIST", 3, std::string("xyz\0", 4)) + Chunk("data", 2, "ab"))},
        {"a format chunk claiming more", Riff(Chunk("fmt ", 1000, std::string(16, '\1'))),
         Riff(Chunk("fmt ", 1000, std::string(16, '\1')))},
        {"a chunk header cut short", Riff(fmt + "dat"), Riff(fmt + "dat")},
        {"no RIFF file", "not a sound at all", "not a sound at all"},
        {"too short for a header", "RIFF", "RIFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::WithDataChunkCutToTheFile(c.bytes), c.expected);
    }
}

}  // namespace
