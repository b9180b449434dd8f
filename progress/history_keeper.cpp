/*
 * Gathers judged keys and finished results in held_ and passes them to the history database in
 * batches. KeyJudged only counts in memory; ResultFinished and StepEnded reset the counters and
 * call WriteHeld, which empties held_ only after a successful write. Contents reads the file and
 * Joined adds what is still held, so unsaved rows show up too. Needs seeds recent_ once from that
 * joined view, and KeyJudged keeps it current afterwards.
 */
#include "progress/history_keeper.h"

#include "progress/history_clock.h"

namespace progress {

HistoryKeeper::HistoryKeeper(const std::filesystem::path& folder)
    : database_(folder / kHistoryFileName) {
    held_.wrongKeys.reserve(256);  // so the key-press path seldom allocates
}

HistoryKeeper::~HistoryKeeper() {
    if (!held_.Empty()) WriteHeld();
}

void HistoryKeeper::KeyJudged(const JudgedKey& key) {
    const bool right = key.typed == key.expected;
    const std::int64_t now = NowMs();
    KeyTally& tally = held_.tallies[{today_.DayOf(now), key.mode, key.expected}];
    ++tally.presses;
    // A wrong press leaves askedAtMs_ alone, so a right press's time includes the misses before
    // it: right at 1000, wrong at 1300, right at 1900 gives 900 ms, timed if within both limits.
    const std::int64_t sinceAsked = now - askedAtMs_;
    const bool timed =
        right && askedKnown_ && sinceAsked >= kShortestTimedMs && sinceAsked <= kLongestTimedMs;
    // Before seeding, the press reaches recent_ through the tallies that Needs reads; adding it
    // here as well would count it twice.
    if (seeded_) AddPress(recent_, key.expected, right, timed ? static_cast<int>(sinceAsked) : -1);
    if (right) {
        ++rightSinceResult_;
        if (timed) {
            ++tally.timed;
            tally.timedMs += sinceAsked;
        }
        askedAtMs_ = now;
        askedKnown_ = true;
        return;
    }
    ++tally.wrong;
    ++wrongSinceResult_;
    held_.wrongKeys.push_back({now, key.mode, key.expected, key.typed});
}

void HistoryKeeper::ResultFinished(const FinishedResult& result) {
    ResultRecord record{NowMs(), result, 0, 0};
    if (result.judged) {
        record.rightPresses = rightSinceResult_;
        record.wrongPresses = wrongSinceResult_;
    }
    // Cleared after an unjudged result too, so presses made before it cannot slip into the next
    // judged one.
    rightSinceResult_ = 0;
    wrongSinceResult_ = 0;
    askedKnown_ = false;  // the next line's first key is asked for when the child is ready
    held_.results.push_back(record);
    WriteHeld();
}

// A line left half typed by Stop is no result: its presses count for no line.
void HistoryKeeper::StepEnded() {
    rightSinceResult_ = 0;
    wrongSinceResult_ = 0;
    askedKnown_ = false;
    if (!held_.Empty()) WriteHeld();
}

// A failed write stores nothing, so the whole of held_ can be sent again without doubling rows.
// The notice is kept whatever the outcome, since a file can be moved aside and the write still
// fail.
void HistoryKeeper::WriteHeld() {
    if (pendingWaits_) MergePending();
    const HistoryProblem problem = database_.Write(held_);
    if (!problem.movedTo.empty()) notice_ = problem.message;
    if (problem.outcome == HistoryOutcome::kDone) {
        held_.Clear();
        lastProblem_.clear();
        return;
    }
    lastProblem_ = problem.message;
}

std::string HistoryKeeper::HeldSummary() const {
    const std::size_t results = held_.results.size();
    std::string summary = std::to_string(results) + (results == 1 ? " result" : " results");
    return summary + " of this session " + (results == 1 ? "is" : "are") +
           " kept in memory and will be saved as soon as the file can be written.";
}

KeyNeeds HistoryKeeper::Needs() {
    if (!seeded_) {
        std::string problem;
        for (const auto& [code, tally] : Contents(problem).keys) {
            SeedKey(recent_, code, tally.presses, tally.wrong, tally.timed,
                    static_cast<double>(tally.timedMs));
        }
        seeded_ = true;
    }
    const KeyNeeds needs = NeedsOf(recent_);
    // Flags are set and never cleared, so a key that has since improved still counts.
    for (int code = 0; code < kKeyCodes; ++code) {
        if (needs[code] > 0) everNeedy_[code] = true;
    }
    return needs;
}

HistoryContents HistoryKeeper::Contents(std::string& problem) {
    FileRead read;
    read.problem = database_.Read(read.contents);
    return Joined(std::move(read), problem);
}

HistoryKeeper::FileRead HistoryKeeper::ReadFile(const std::filesystem::path& file) {
    HistoryDatabase database(file);
    FileRead read;
    read.problem = database.Read(read.contents);
    return read;
}

HistoryContents HistoryKeeper::Joined(FileRead read, std::string& problem) {
    HistoryContents contents = std::move(read.contents);
    if (!read.problem.movedTo.empty()) notice_ = read.problem.message;
    AddHeld(held_, contents);
    problem = notice_;
    // A failure of this read takes the place of the last write's; either follows the notice.
    const std::string& now =
        read.problem.outcome != HistoryOutcome::kDone ? read.problem.message : lastProblem_;
    if (!now.empty()) problem += (problem.empty() ? "" : " ") + now;
    if (!held_.Empty() && !lastProblem_.empty()) problem += ' ' + HeldSummary();
    return contents;
}

}  // namespace progress
