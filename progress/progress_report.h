// What the progress window and its PDF show, worked out from the kept history: each drill's
// speed day by day with its best and latest result and its accuracy, how often each key was
// mistyped, and the three keys to practise most in a sentence a child can read. Plain C++.
#pragma once

#include <string>
#include <vector>

#include "progress/history_records.h"

namespace progress {

struct SpeedPoint {
    int day = 0;  // local day number, days since 1970-01-01
    double speed = 0;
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
};

struct KeyTrouble {
    int code = 0;
    int presses = 0;  // while this key was expected
    int wrong = 0;
    double rate = 0;       // wrong / presses
    int typedInstead = 0;  // the code typed most often in its place, 0 if none is known
};

struct ProgressReport {
    std::vector<SpeedSeries> series;  // one per activity row with a series, in the rows' order
    int firstDay = 0;                 // the days the chart spans
    int lastDay = 0;
    std::vector<KeyTrouble> keys;      // every expected key, by code
    std::vector<KeyTrouble> practise;  // up to three, the most mistyped first
    std::string sentence;
};

ProgressReport BuildReport(const HistoryContents& contents);

// "f", "Enter", "the space bar".
std::string KeyWords(int code);
// The sentence naming the keys to practise and what was typed instead.
std::string PractiseSentence(const std::vector<KeyTrouble>& practise, bool anyResult);

}  // namespace progress
