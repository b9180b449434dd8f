// The history file, progress.sqlite: SQLite, opened at the first write or read of a run (never
// at start-up) and kept open until the keeper goes. Every write is one transaction. A file
// that is not a history, or is damaged, is moved aside with the date in its name, never
// deleted, and a new one is started; every other failure (locked by another program, a full
// disk, a folder that cannot be written) is reported and leaves the file as it was.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "progress/history_records.h"

struct sqlite3;

namespace progress {

inline constexpr int kSchemaVersion = 5;

// Long enough for a second program to finish its own short write; short enough that a file
// held open elsewhere never keeps a child waiting.
inline constexpr int kUsualLockWaitMs = 25;

enum class HistoryOutcome { kDone, kLocked, kFull, kCannotWrite, kNewer };

struct HistoryProblem {
    HistoryOutcome outcome = HistoryOutcome::kDone;
    std::string message;       // for the parent: what happened, naming the file; empty when done
    std::string movedTo;       // a damaged file's new name, when one was moved aside
    bool notAHistory = false;  // what was moved aside is another program's database
};

class HistoryDatabase {
  public:
    explicit HistoryDatabase(std::filesystem::path file);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Writes everything held in one transaction; on failure nothing of it is written.
    HistoryProblem Write(const HeldHistory& held, const std::string& batchId = {});
    // How long a read or write waits for another program's lock before it is reported.
    void WaitForLocks(int ms);
    // Reads everything the report needs. A missing file is an empty history.
    HistoryProblem Read(HistoryContents& contents);

  private:
    HistoryProblem Open(bool create);
    void MatchSideFilesToTheFile();
    struct FileIdentity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
    };
    FileIdentity Identity() const;
    bool StillTheOpenedFile() const;
    HistoryProblem Attempt(bool create, const std::function<int(sqlite3*)>& work);
    HistoryProblem StartAgain(bool create, const std::function<int(sqlite3*)>& work,
                              const HistoryProblem& aside);
    HistoryProblem Problem(int code);
    std::string MoveAside();
    void Close();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    int busyTimeoutMs_ = kUsualLockWaitMs;
    FileIdentity opened_;                             // the file db_ has open
    std::chrono::steady_clock::time_point deadline_;  // of the current read or write
};

}  // namespace progress
