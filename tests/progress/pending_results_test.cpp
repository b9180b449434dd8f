// Results that cannot be written at Exit are never dropped in silence: with the history held
// locked by another program, Exit waits a little, then keeps them in the pending file beside
// the history and says so naming it; the next start merges them in, once, even when the same
// file turns up again. The pending file's reader takes back exactly what was written and
// refuses anything else whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "progress/pending_results.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/controls.h"
#include "tests/support/event_loop.h"
#include "tests/support/message_answerer.h"

namespace {

namespace fs = std::filesystem;
using progress::PendingBatch;

// The first batch holds one of each kind of row: a judged result, an unjudged one, a wrong key and
// a tally. The second holds just a wrong key, so a batch without results must survive too.
std::vector<PendingBatch> TwoBatches() {
    PendingBatch first{"1798000000000-41-1", {}};
    FinishedResult line;
    line.mode = 2;
    line.rows = {1, 0, 1, 0};
    line.useShift = 1;
    line.characters = 20;
    line.elapsedMs = 31'000;
    line.shownSpeed = 8;
    line.judged = true;
    first.held.results.push_back({1'798'000'000'000, line, 21, 2});
    // Copied from the judged line, so the two differ in activity, judging, time and counts but
    // share the rest.
    FinishedResult attempt = line;
    attempt.mode = 4;
    attempt.judged = false;
    first.held.results.push_back({1'798'000'060'000, attempt, 0, 0});
    first.held.wrongKeys.push_back({1'798'000'000'500, 2, 'f', 'g'});
    // The last number is timedMs, which the read-back test looks up again by this same day,
    // activity and key.
    first.held.tallies[{"2026-12-24", 2, 'f'}] = {12, 2, 9, 3'600};
    PendingBatch second{"1798000100000-41-2", {}};
    // The expected key is a space. The pending text holds keys as numbers, so it can't be mistaken
    // for the gap between two fields.
    second.held.wrongKeys.push_back({1'798'000'100'000, 1, ' ', 'b'});
    return {first, second};
}

TEST(PendingText, ReadsBackWhatWasWritten) {
    const std::vector<PendingBatch> batches = TwoBatches();
    std::vector<PendingBatch> read;
    ASSERT_TRUE(progress::ReadPendingText(progress::PendingText(batches), read));
    // Comparing the two texts covers whatever is written, but a field the writer left out would be
    // absent from both. The checks below therefore look into the structures themselves.
    EXPECT_EQ(progress::PendingText(read), progress::PendingText(batches));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].id, batches[0].id);
    ASSERT_EQ(read[0].held.results.size(), 2u);
    EXPECT_TRUE(read[0].held.results[0].result.judged);
    EXPECT_EQ(read[0].held.results[0].result.rows, batches[0].held.results[0].result.rows);
    EXPECT_EQ(read[0].held.tallies.at({"2026-12-24", 2, 'f'}).timedMs, 3'600);
}

// Most cases start from a valid first line and break one thing after it, so a refusal points at
// that one thing. In the last, two tallies for the same day, activity and key add up to 2147483647
// + 1, more than an int holds.
TEST(PendingText, RefusesAnythingElseWhole) {
    const std::string good = progress::PendingText(TwoBatches());
    const struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another first line", "plinkety pending results 2\n"},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a row before any batch", "plinkety pending results 1\nwrong 1 2 3 4\n"},
        {"a number too large", "plinkety pending results 1\nbatch a\nwrong 1 2 99999 4\n"},
        {"a word for a number", "plinkety pending results 1\nbatch a\nwrong 1 2 x 4\n"},
        {"a field too many", "plinkety pending results 1\nbatch a\nwrong 1 2 3 4 5\n"},
        {"a bad id", "plinkety pending results 1\nbatch a;DROP\n"},
        {"a bad day", "plinkety pending results 1\nbatch a\ntally 2026-1-24 2 3 4 5 6 7\n"},
        {"nul bytes", std::string("plinkety pending results 1\nbatch a\0b\n", 38)},
        {"carriage returns", "plinkety pending results 1\r\n"},
        {"sums past the largest count",
         "plinkety pending results 1\nbatch a\ntally 2026-12-24 2 3 2147483647 0 0 0\n"
         "tally 2026-12-24 2 3 1 0 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts out filled, so the check below proves that a refusal empties the list rather than
        // leaving old batches in it.
        std::vector<PendingBatch> read = TwoBatches();
        EXPECT_FALSE(progress::ReadPendingText(c.text, read));
        EXPECT_TRUE(read.empty());
    }
}

// Runs within a test share one folder, so each Run acts as a new start of the program on the files
// the last one left.
class LockedAtExit : public testing::Test {
  protected:
    fs::path History() const { return folder_.File("progress.sqlite"); }
    fs::path Pending() const { return folder_.File(progress::kPendingFileName); }
    std::string Results() { return Query(History(), "SELECT count(*) FROM results")[0][0]; }

    // One run that finishes `attempts` timed attempts and ends with Exit.
    std::vector<SeenMessage> Run(int attempts) {
        // Made before the child, and so destroyed after it: it is there for messages at the start
        // as well as at Exit.
        MessageAnswerer answerer;
        ChildAtTheKeyboard child(folder_);
        EXPECT_TRUE(child.Started());
        // An ASSERT can't be used in a function that returns a value, so the failed start is
        // reported above and left here by hand.
        if (!child.Started()) return {};
        child.Choose(4);
        for (int i = 0; i < attempts; ++i) {
            if (i > 0) child.Ok();
            child.TimedAttempt("a cat sat", 3'000);
        }
        EXPECT_EQ(RunInEventLoop([&child] { Click(child.Control("cmdExit")); }), 0);
        return answerer.seen();
    }

    ProgramFolder folder_;
};

TEST_F(LockedAtExit, KeepsTheResultsInThePendingFileAndTheNextStartMergesThemOnce) {
    // Creates the history with one result, so there is a file to lock and a count to compare with.
    ASSERT_TRUE(Run(1).empty());
    ASSERT_EQ(Results(), "1");
    std::vector<SeenMessage> seen;
    {
        OtherConnection other(History());
        // Holds the history for the whole of the next run, so its three results can't be written
        // at Exit.
        ASSERT_EQ(other.Run("BEGIN EXCLUSIVE"), SQLITE_OK);
        seen = Run(3);
        other.Run("ROLLBACK");
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].text.find("in use by another program"), std::string::npos) << seen[0].text;
    // The message counts the three attempts of this session, not the one already in the history.
    EXPECT_NE(seen[0].text.find("The 3 results of this session are kept in \"" +
                                Pending().string() + "\""),
              std::string::npos)
        << seen[0].text;
    EXPECT_EQ(Results(), "1") << "the lock held";
    ASSERT_TRUE(fs::exists(Pending()));
    // Copied now because the next start removes the pending file once it has merged it.
    const fs::path copy = folder_.File("pending-copy");
    fs::copy_file(Pending(), copy);

    // No attempts in this run, so the rise from 1 to 4 can come from the merge alone.
    ASSERT_TRUE(Run(0).empty());
    EXPECT_EQ(Results(), "4") << "merged at the next start";
    EXPECT_FALSE(fs::exists(Pending()));

    fs::copy_file(copy, Pending());  // as if a crash had kept it after the merge
    // The same batches are offered again; merging them a second time would give 7.
    ASSERT_TRUE(Run(0).empty());
    EXPECT_EQ(Results(), "4") << "never merged twice";
    EXPECT_FALSE(fs::exists(Pending()));
    // The day summaries must agree with the rows: a repeat that skipped the rows but still added
    // to the sums would show here.
    EXPECT_EQ(Query(History(), "SELECT sum(results) FROM day_results")[0][0], "4");
}

}  // namespace
