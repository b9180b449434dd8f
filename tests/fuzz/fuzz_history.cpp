// Arbitrary bytes as "progress.sqlite", read and then written by the program's own history.
// Each input is written over the file in a folder this process owns and removes at exit. A
// read may fail but must say why; a write must either land (into the file, or into a new one
// after the damaged file was moved aside whole) or say why; a landed write must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "progress/history_database.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "history broke its promise: %s\n", what);
    std::abort();
}

void RemoveFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

HeldHistory OneLine() {
    HeldHistory held;
    FinishedResult line;
    line.mode = 2;
    line.characters = 21;
    line.elapsedMs = 60000;
    line.shownSpeed = 4321;  // a speed no seed holds, to find it again
    line.judged = true;
    held.results.push_back({1'798'000'000'000, line, 22, 1});
    held.wrongKeys.push_back({1'798'000'000'000, 2, 'f', 'g'});
    held.tallies[{"2026-12-24", 2, 'f'}] = {2, 1};
    return held;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/plinkety-fuzz-history-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    const fs::path file = folder / "progress.sqlite";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    progress::HistoryDatabase db(file);
    HistoryContents contents;
    const progress::HistoryProblem read = db.Read(contents);
    Require(read.outcome == progress::HistoryOutcome::kDone || !read.message.empty(),
            "a failed read says nothing");

    const progress::HistoryProblem written = db.Write(OneLine());
    if (written.outcome != progress::HistoryOutcome::kDone) {
        Require(!written.message.empty(), "a failed write says nothing");
        return 0;
    }
    HistoryContents after;
    Require(db.Read(after).outcome == progress::HistoryOutcome::kDone,
            "a landed write does not read back");
    bool found = false;
    for (const StoredResult& result : after.results) found = found || result.speed == 4321;
    Require(found, "the landed line is not in the file");
    return 0;
}
