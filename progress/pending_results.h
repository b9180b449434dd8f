// The pending file beside the history ("progress.pending"): what Exit could not write into a
// locked or unwritable history, kept as plain text lines, in batches each with an id of its
// own, so the next start merges every batch once and never twice (the history remembers the
// ids it merged). Reading refuses the whole file at the first line it does not understand,
// and never crashes or runs long on one, however damaged.
#pragma once

#include <string>
#include <vector>

#include "progress/history_records.h"

namespace progress {

inline constexpr const char* kPendingFileName = "progress.pending";

struct PendingBatch {
    std::string id;  // letters, digits and '-' only
    HeldHistory held;
};

// A new batch id: the moment, the process and a counter.
std::string NewBatchId();

std::string PendingText(const std::vector<PendingBatch>& batches);
// False when the text is not a pending file of ours; `batches` is then empty.
bool ReadPendingText(const std::string& text, std::vector<PendingBatch>& batches);

}  // namespace progress
