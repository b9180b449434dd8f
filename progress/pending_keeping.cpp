// The keeper's pending file: kept at Exit when the history cannot be written, merged in at
// the next start, once.
#include <system_error>

#include "platform/files.h"
#include "progress/history_keeper.h"
#include "progress/pending_results.h"

namespace progress {

namespace {

// Long enough for another program's short hold of the file to end; short enough that Exit
// still feels like Exit.
constexpr int kExitLockWaitMs = 1500;

std::string Quoted(const std::filesystem::path& file) {
    return '"' + file.string() + '"';
}

std::string WhatIsKept(const HeldHistory& held) {
    const std::size_t n = held.results.size();
    if (n == 0) return "The keys typed in this session";
    if (n == 1) return "The result of this session";
    return "The " + std::to_string(n) + " results of this session";
}

// The batches already waiting; a file that is not ours is moved out of the way, whole. A
// pipe or a device under the name is left where it is, for the write to refuse with its reason.
std::vector<PendingBatch> WaitingBatches(const std::filesystem::path& file) {
    std::vector<PendingBatch> batches;
    std::string text;
    std::string problem;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return batches;
    if (!std::filesystem::is_regular_file(file, error)) return batches;
    if (platform::ReadWholeFile(file.string(), text, problem) && ReadPendingText(text, batches))
        return batches;
    std::filesystem::rename(file, file.string() + ".unreadable", error);
    return {};
}

}  // namespace

std::filesystem::path HistoryKeeper::pendingFile() const {
    return database_.file().parent_path() / kPendingFileName;
}

std::string HistoryKeeper::RunEnds() {
    rightSinceResult_ = 0;
    wrongSinceResult_ = 0;
    askedKnown_ = false;
    if (held_.Empty()) return {};
    database_.WaitForLocks(kExitLockWaitMs);
    WriteHeld();
    database_.WaitForLocks(kUsualLockWaitMs);
    if (held_.Empty()) return {};

    const std::filesystem::path file = pendingFile();
    std::vector<PendingBatch> batches = WaitingBatches(file);
    batches.push_back({NewBatchId(), held_});
    std::string why;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::string what = WhatIsKept(held_);
    const std::string problem = lastProblem_.empty() ? "" : lastProblem_ + " ";
    if (!platform::ReplaceFile(file.string(), PendingText(batches), why)) {
        return problem + what + " could not be kept in " + Quoted(file) + " either, because " +
               why + ".";
    }
    held_.Clear();
    return problem + what + (batches.back().held.results.size() == 1 ? " is" : " are") +
           " kept in " + Quoted(file) +
           " and will be added to the history the next time Plinkety starts.";
}

void HistoryKeeper::MergePending() {
    pendingWaits_ = false;
    const std::filesystem::path file = pendingFile();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::string text;
    std::string why;
    std::vector<PendingBatch> batches;
    if (!platform::ReadWholeFile(file.string(), text, why) || !ReadPendingText(text, batches)) {
        notice_ = "The results kept in " + Quoted(file) +
                  " could not be read; the file is left as it is.";
        return;
    }
    for (const PendingBatch& batch : batches) {
        const HistoryProblem problem = database_.Write(batch.held, batch.id);
        if (!problem.movedTo.empty()) notice_ = problem.message;
        if (problem.outcome != HistoryOutcome::kDone) {
            lastProblem_ = problem.message;
            pendingWaits_ = true;  // each batch is merged once, however often this runs
            return;
        }
    }
    std::filesystem::remove(file, error);
}

}  // namespace progress
