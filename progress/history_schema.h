// The history's tables and their versions. The version is SQLite's user_version; each step
// takes a file from one version to the next, so a file of any earlier version is brought up
// to date in order, keeping every row it has.
//
//   1: results (one row per line or attempt), wrong_keys (one row per wrong press)
//   2: key_presses (presses and wrong presses per day, activity and expected key), so a key's
//      colour can be wrong presses per press; an index on wrong_keys for "typed instead"
//   3: key_presses' timed and timed_ms (right presses with a time, and their sum), so the
//      Trouble Keys drill knows a key's mean time to a right press
//   4: day_results (each day's results per activity: count, speed sum, fastest, last, presses
//      judged), day_wrong_keys (each day's wrong keys per expected and typed key), key_totals
//      and wrong_key_totals (the same for all days): summaries each write keeps up to date, so
//      reading the report costs the same after ten years as after one
//   5: merged_batches (the ids of the pending batches merged in, each merged once)
#pragma once

#include <functional>

struct sqlite3;

namespace progress {

// Result codes beside SQLite's own: the file was written by a later Plinkety; the file is a
// database, but not a history (another program's, or tables we did not make).
inline constexpr int kNewerSchema = -2;
inline constexpr int kNotAHistory = -3;

// Creates or brings up to date the tables, in one transaction, and checks that they are the
// ones this program reads. SQLITE_OK; kNotAHistory for a database that is not a history (it
// is moved aside like a damaged one); kNewerSchema; or SQLite's error.
int PrepareSchema(sqlite3* db);

// Only for tests of two programs making their first result at once: runs between the two
// looks at a file's version and tables, to widen the moment between them.
void SetBetweenSchemaLooksForTests(std::function<void()> hook);

// Works the summaries out again from the rows, inside the caller's transaction.
int RefillSummaries(sqlite3* db);

// Only for tests of the upgrade: the first version's tables, as a first-version Plinkety left
// them.
int CreateFirstVersion(sqlite3* db);

}  // namespace progress
