// The summaries a write keeps up to date beside the rows it adds: each day's results per
// activity, each day's wrong keys, and every key's presses and wrong keys over all days. Run
// inside the write's own transaction, so the summaries always agree with the rows.
#pragma once

#include "progress/history_records.h"

struct sqlite3;

namespace progress {

int WriteSummaries(sqlite3* db, const HeldHistory& held);

}  // namespace progress
