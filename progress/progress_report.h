// What the progress window and its PDF show, worked out from the kept history: each drill's
// speed day by day with its best and latest result and its accuracy, how often each key of the
// keyboard was mistyped and how sure that is, and the three keys to practise most in a
// sentence a child can read. Plain C++.
#pragma once

#include <string>
#include <vector>

#include "keyboard/key_layout.h"
#include "progress/history_records.h"

namespace progress {

struct SpeedPoint {
    int day = 0;  // local day number, days since 1970-01-01
    double speed = 0;
    int attempt = -1;  // its place among the results charted in turn; -1 on a chart by day
};

// One line of the chart: an activity row's series (the Character Drill, mode 2, and so on).
struct SpeedSeries {
    int mode = 0;
    std::string name;                // "Character Drill"
    std::vector<SpeedPoint> points;  // the day's mean of the speeds shown, one per day
    SpeedPoint best;                 // the fastest single result (the first, if several)
    SpeedPoint latest;               // the last result
    int results = 0;
    double accuracy = -1;  // right presses of all presses, 0..1; -1 when nothing was judged
    std::vector<SpeedPoint> inTurn;  // each result on a chart by attempt, oldest first
};

// One key as the keyboard shows it: "h" and "H" together. Its commonest mistake is one of
// typedInstead, forgotShiftFor and extraShiftFor (the others 0), or none is known.
struct KeyTrouble {
    int code = 0;     // the key's own character ("h"), 13 Enter, 32 the space bar
    int presses = 0;  // while a character of this key was expected
    int wrong = 0;
    double rate = 0;         // wrong / presses
    int typedInstead = 0;    // the key pressed most often in its place, by its own character
    double score = 0;        // TroubleScore: how dark the key is drawn, and its rank
    int button = -1;         // its key on the keyboard, -1 for a code no key types
    int forgotShiftFor = 0;  // "D" typed as "d": the character meant
    int extraShiftFor = 0;   // "d" typed as "D": the character meant
};

struct ProgressReport {
    std::vector<SpeedSeries> series;  // one per activity row with a series, in the rows' order
    int firstDay = 0;                 // the days the chart spans
    int lastDay = 0;
    // While the results fall on few days, the chart shows each of them in the order typed
    // (ResultsInTurn); 0 when it shows the daily means by day.
    int attempts = 0;
    std::vector<KeyTrouble> keys;      // every key asked for, by code
    std::vector<KeyTrouble> practise;  // up to three keys with enough evidence, the worst first
    std::string sentence;
};

// `keys` says which characters share a key; a code no key types counts as a key of its own.
ProgressReport BuildReport(const HistoryContents& contents, const KeyTables& keys);

// "f", "Enter", "the space bar".
std::string KeyWords(int code);
// The sentence naming the keys to practise and what went wrong with each; with none to name,
// whether anything was kept and whether any key went wrong at all.
std::string PractiseSentence(const std::vector<KeyTrouble>& practise, bool anyResult,
                             bool anyWrong);

}  // namespace progress
