#include "progress/progress_report.h"

#include <algorithm>
#include <map>

#include "drills/activities.h"
#include "platform/vocabulary.h"
#include "progress/history_clock.h"

namespace progress {

namespace {

constexpr int kKeysToPractise = 3;

struct DaySum {
    double total = 0;
    int count = 0;
};

SpeedSeries SeriesOf(const HistoryContents& contents, const ActivityRow& row) {
    const int16_t mode = row.mode;
    SpeedSeries series;
    series.mode = mode;
    series.name = row.seriesName;
    std::map<int, DaySum> days;
    long long right = 0;
    long long judged = 0;
    for (const StoredResult& result : contents.results) {
        if (result.mode != mode) continue;
        const SpeedPoint point{LocalDayNumber(result.atMs), static_cast<double>(result.speed)};
        DaySum& sum = days[point.day];
        sum.total += result.speed;
        ++sum.count;
        if (series.results == 0 || point.speed > series.best.speed) series.best = point;
        series.latest = point;
        ++series.results;
        if (result.judged) {
            right += result.rightPresses;
            judged += result.rightPresses + result.wrongPresses;
        }
    }
    for (const auto& [day, sum] : days) series.points.push_back({day, sum.total / sum.count});
    if (judged > 0) series.accuracy = static_cast<double>(right) / static_cast<double>(judged);
    return series;
}

int MostTypedInstead(const HistoryContents& contents, int expected) {
    int best = 0;
    int bestTimes = 0;
    const auto first = contents.typedInstead.lower_bound({expected, -32768});
    for (auto it = first; it != contents.typedInstead.end() && it->first.first == expected; ++it) {
        if (it->second > bestTimes) {
            best = it->first.second;
            bestTimes = it->second;
        }
    }
    return best;
}

// The worst rate first; among equal rates the key with more wrong presses, then the lower code,
// so the order never depends on the map.
bool MoreTrouble(const KeyTrouble& a, const KeyTrouble& b) {
    if (a.rate != b.rate) return a.rate > b.rate;
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    return a.code < b.code;
}

std::string Quoted(int code) {
    return "\"" + KeyWords(code) + "\"";
}

std::string ListOf(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
        list += items[i];
    }
    return list;
}

std::string NameOrQuoted(int code) {
    return code == key::kEnter || code == key::kSpace ? KeyWords(code) : Quoted(code);
}

}  // namespace

std::string KeyWords(int code) {
    if (code == key::kEnter) return "Enter";
    if (code == key::kSpace) return "the space bar";
    if (code > key::kSpace && code < 127) return std::string(1, static_cast<char>(code));
    return "key " + std::to_string(code);
}

std::string PractiseSentence(const std::vector<KeyTrouble>& practise, bool anyResult) {
    if (practise.empty()) {
        return anyResult ? "No wrong keys at all. Well done!"
                         : "Nothing here yet: finish a drill line and your progress appears here.";
    }
    std::vector<std::string> keys;
    std::vector<std::string> instead;
    for (const KeyTrouble& key : practise) {
        keys.push_back(NameOrQuoted(key.code));
        if (key.typedInstead != 0) {
            instead.push_back(NameOrQuoted(key.typedInstead) + " instead of " +
                              NameOrQuoted(key.code));
        }
    }
    std::string sentence = practise.size() == 1
                               ? "The key to practise most is " + keys[0] + "."
                               : "The keys to practise most are " + ListOf(keys) + ".";
    if (!instead.empty()) sentence += " You often typed " + ListOf(instead) + ".";
    return sentence;
}

ProgressReport BuildReport(const HistoryContents& contents) {
    ProgressReport report;
    for (const ActivityRow& row : ActivityRows()) {
        if (row.seriesName != nullptr) report.series.push_back(SeriesOf(contents, row));
    }
    bool any = false;
    for (const SpeedSeries& series : report.series) {
        for (const SpeedPoint& point : series.points) {
            if (!any || point.day < report.firstDay) report.firstDay = point.day;
            if (!any || point.day > report.lastDay) report.lastDay = point.day;
            any = true;
        }
    }
    for (const auto& [code, tally] : contents.keys) {
        if (tally.presses <= 0) continue;
        KeyTrouble key{code, tally.presses, tally.wrong, 0, 0};
        key.rate = static_cast<double>(std::min(tally.wrong, tally.presses)) / tally.presses;
        if (key.wrong > 0) key.typedInstead = MostTypedInstead(contents, code);
        report.keys.push_back(key);
    }
    for (const KeyTrouble& key : report.keys) {
        if (key.wrong > 0) report.practise.push_back(key);
    }
    std::sort(report.practise.begin(), report.practise.end(), MoreTrouble);
    if (report.practise.size() > kKeysToPractise) report.practise.resize(kKeysToPractise);
    report.sentence =
        PractiseSentence(report.practise, !contents.results.empty() || !report.keys.empty());
    return report;
}

}  // namespace progress
