// What to do with a history file that looks damaged. A file that passes SQLite's integrity
// check and holds our own tables is healthy, and is never moved aside for a passing failure.
// From a damaged one, what can still be read is copied into the new history that replaces it,
// so one bad page costs only the rows on it: each table is read from its first row onwards
// until the damage stops the read, then from its last row backwards, so the rows on both sides
// of a bad page come across; the summaries are then worked out again from them. The damaged
// file itself is only read: it is kept as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace progress {

bool IsHealthyHistory(const std::string& file);

using RescuedRow = std::vector<std::optional<std::string>>;  // each column as text, or NULL

struct RescuedRows {
    std::vector<std::vector<RescuedRow>> tables;  // results, wrong_keys, key_presses
    int results() const { return tables.empty() ? 0 : static_cast<int>(tables[0].size()); }
    bool Empty() const;
};

RescuedRows ReadRescuable(const std::string& damagedFile);
// Into `history` (a prepared, empty history), in one transaction with the summaries.
int WriteRescued(sqlite3* history, const RescuedRows& rows);

}  // namespace progress
