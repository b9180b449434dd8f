#include "progress/history_records.h"

void AddHeld(const HeldHistory& held, HistoryContents& contents) {
    for (const ResultRecord& record : held.results) {
        const FinishedResult& r = record.result;
        contents.results.push_back({record.atMs, r.mode, r.shownSpeed, r.judged,
                                    record.rightPresses, record.wrongPresses});
    }
    for (const auto& [key, tally] : held.tallies) {
        KeyTally& sum = contents.keys[key.expected];
        sum.presses += tally.presses;
        sum.wrong += tally.wrong;
        sum.timed += tally.timed;
        sum.timedMs += tally.timedMs;
    }
    for (const WrongKeyRecord& key : held.wrongKeys)
        ++contents.typedInstead[{key.expected, key.typed}];
}
