// The keeper of a run's results: it remembers each judged key in memory (the key-press path
// touches no file), and writes what it holds, one transaction at a time, when a line, a key
// step, an attempt or an activity ends. What cannot be written stays held and goes with the
// next write; the activities never hear of it. The progress window asks it for everything
// kept so far and for what went wrong, the Trouble Keys drill for each key's need. A right
// press is timed from the one before it in the same line or key step, on the history's clock.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "app/state/result_keeper.h"
#include "progress/history_clock.h"
#include "progress/history_database.h"
#include "progress/history_records.h"

namespace progress {

inline constexpr const char* kHistoryFileName = "progress.sqlite";

class HistoryKeeper : public ResultKeeper {
  public:
    explicit HistoryKeeper(const std::filesystem::path& folder);
    ~HistoryKeeper() override;  // a last try to write what is held

    void KeyJudged(const JudgedKey& key) override;
    void ResultFinished(const FinishedResult& result) override;
    void StepEnded() override;
    // Exit: what is held is written, waiting a little for a lock; what still cannot be goes
    // into the pending file beside the history. What the user should be told, or empty.
    std::string RunEnds() override;
    // Start-up: a pending file left by an earlier run is merged in (progress/pending_keeping).
    void MergePending();
    std::filesystem::path pendingFile() const;
    // Reads the file the first time, to seed the record; the judged keys keep it after that.
    KeyNeeds Needs() override;
    bool HasRecord() const { return seeded_; }  // Needs() has been asked for in this run
    // The key had a need when a Trouble Keys line was made in this run.
    bool WasNeedy(int code) const { return code >= 0 && code < kKeyCodes && everNeedy_[code]; }

    // Everything kept: the file's rows and those still held. `problem` is what the parent
    // should know, or empty.
    HistoryContents Contents(std::string& problem);

    // The file's rows read through a connection of their own, touching nothing of a keeper,
    // so it may run on another thread while the keeper writes.
    struct FileRead {
        HistoryContents contents;
        HistoryProblem problem;
    };
    static FileRead ReadFile(const std::filesystem::path& file);
    // Contents, from a read made by ReadFile.
    HistoryContents Joined(FileRead read, std::string& problem);

    const std::filesystem::path& file() const { return database_.file(); }
    const HeldHistory& held() const { return held_; }

  private:
    void WriteHeld();
    std::string HeldSummary() const;

    HistoryDatabase database_;
    HeldHistory held_;
    int rightSinceResult_ = 0;
    int wrongSinceResult_ = 0;
    // When the expected key was asked for: the previous right press of this line or step.
    std::int64_t askedAtMs_ = 0;
    bool askedKnown_ = false;
    RecentKeys recent_;  // for the Trouble Keys drill, once seeded from the file
    bool seeded_ = false;
    std::array<bool, kKeyCodes> everNeedy_{};
    LocalDayCache today_;        // the day a judged key is tallied under
    std::string lastProblem_;    // of the last write; cleared by one that succeeds
    std::string notice_;         // a damaged file moved aside: said for the rest of the run
    bool pendingWaits_ = false;  // a pending file could not be merged yet: tried at each write
};

}  // namespace progress
