// Arbitrary bytes as the pending results file, read by the program's own reader. A file it
// accepts must write back as the same batches and read again unchanged, the round trip an
// Exit that finds a pending file already waiting makes; a refused one leaves no batch.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "progress/pending_results.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "pending reader broke its promise: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<progress::PendingBatch> batches;
    if (!progress::ReadPendingText(text, batches)) {
        Require(batches.empty(), "a refused file left batches");
        return 0;
    }
    const std::string written = progress::PendingText(batches);
    std::vector<progress::PendingBatch> again;
    Require(progress::ReadPendingText(written, again), "its own writing was refused");
    Require(progress::PendingText(again) == written, "a second round trip changed it");
    return 0;
}
