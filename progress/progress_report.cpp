/*
 * Turns a kept history into the numbers and words of a report. BuildReport drives the rest:
 * results gathered by day become a speed series for each activity row that has a name to chart,
 * while key tallies and mistyped pairs are summed by physical key, so that both characters of a
 * key share one KeyTrouble. Keys with enough evidence are then ranked, cut to three and put into
 * words. The order matters: the ranking needs finished scores and the sentence needs the finished
 * ranking.
 */
#include "progress/progress_report.h"

#include <algorithm>
#include <limits>
#include <map>

#include "drills/activities.h"
#include "drills/key_evidence.h"
#include "platform/vocabulary.h"
#include "progress/history_clock.h"
#include "progress/keys_shown.h"
#include "progress/results_in_turn.h"

namespace progress {

namespace {

constexpr int kKeysToPractise = 3;

// The days must come oldest first: latest is overwritten by each matching day and best keeps the
// earlier of equals.
SpeedSeries SeriesOf(const std::vector<DayOfResults>& days, const ActivityRow& row) {
    const int16_t mode = row.mode;
    SpeedSeries series;
    series.mode = mode;
    series.name = row.seriesName;
    long long right = 0;
    long long judged = 0;
    for (const DayOfResults& day : days) {
        if (day.mode != mode || day.results <= 0) continue;
        // The casts keep the fraction: two results of 20 and 25 sum to 45 and give 22.5, not 22.
        // The skip above rules out a division by zero.
        series.points.push_back(
            {day.day, static_cast<double>(day.speedSum) / static_cast<double>(day.results)});
        // The test for the first day lets in a best speed of 0, which would not beat the starting
        // 0 and would leave best without a day.
        if (series.results == 0 || day.bestSpeed > series.best.speed) {
            series.best = {day.day, static_cast<double>(day.bestSpeed)};
        }
        series.latest = {day.day, static_cast<double>(day.latestSpeed)};
        series.results += day.results;
        right += day.rightPresses;
        // Presses are summed over the days before dividing, so busy days weigh more: 90 right of
        // 100 and 5 of 10 give 95 / 110, about 0.86, not the 0.70 of averaged days.
        judged += day.rightPresses + day.wrongPresses;
    }
    if (judged > 0) series.accuracy = static_cast<double>(right) / static_cast<double>(judged);
    return series;
}

// A key's place in the sums: its button, or the code itself for a code no key types.
using KeyId = std::pair<int, int>;
// A real button is 0 or more, so {button, 0} can never equal {-1, code}.
KeyId IdOf(const KeyTables& keys, int code) {
    const int button = KeyOf(keys, code);
    return button >= 0 ? KeyId{button, 0} : KeyId{-1, code};
}

struct KeySums {
    KeyTrouble key;
    std::map<int, int> otherKeys;    // the own character of the key pressed instead -> times
    std::map<int, int> forgotShift;  // the character meant -> times
    std::map<int, int> extraShift;
};

// The entry met most often, the lower code among equals; {0, 0} for none.
std::pair<int, int> Commonest(const std::map<int, int>& times) {
    std::pair<int, int> best{0, 0};
    for (const auto& [code, n] : times) {
        if (n > best.second) best = {code, n};
    }
    return best;
}

// Adds in a wider type and caps the result, so huge counts stay at the int maximum instead of
// wrapping round to negative.
int Total(const std::map<int, int>& times) {
    long long total = 0;
    for (const auto& entry : times) total += entry.second;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// The right key pressed with Shift forgotten or added is a Shift slip, not another key.
void AddMistake(const KeyTables& keys, KeySums& sums, int expected, int typed, int times) {
    // With "D" expected and "d" typed both ids match and "D" needs Shift, so forgotShift['D']
    // grows; the other way round it is extraShift['d']. A code without a button cannot be a Shift
    // slip.
    if (sums.key.button >= 0 && IdOf(keys, typed) == IdOf(keys, expected)) {
        (TypedWithShift(keys, expected) ? sums.forgotShift : sums.extraShift)[expected] += times;
        return;
    }
    // Filed under the pressed key's own character, so "G" twice and "g" three times for "f" make 5
    // for "g".
    sums.otherKeys[KeyOf(keys, typed) >= 0 ? KeyCharacter(keys, typed) : typed] += times;
}

// Says only the commonest kind of mistake, so the sentence stays short.
void NameCommonestMistake(KeySums& sums) {
    // The commonest single other key is weighed against the totals of Shift slips: "g" 3 times and
    // "h" 3 times lose to 4 forgotten Shifts. On a tie another key goes before a forgotten Shift,
    // and that before an added one.
    const auto other = Commonest(sums.otherKeys);
    const int forgot = Total(sums.forgotShift);
    const int extra = Total(sums.extraShift);
    if (other.second > 0 && other.second >= forgot && other.second >= extra) {
        sums.key.typedInstead = other.first;
    } else if (forgot > 0 && forgot >= extra) {
        sums.key.forgotShiftFor = Commonest(sums.forgotShift).first;
    } else if (extra > 0) {
        sums.key.extraShiftFor = Commonest(sums.extraShift).first;
    }
}

std::vector<KeyTrouble> KeysOf(const HistoryContents& contents, const KeyTables& keys) {
    std::map<KeyId, KeySums> sums;
    for (const auto& [code, tally] : contents.keys) {
        // Leaving these out keeps the division by presses below away from zero.
        if (tally.presses <= 0) continue;
        KeyTrouble& key = sums[IdOf(keys, code)].key;
        key.button = KeyOf(keys, code);
        key.code = key.button >= 0 ? KeyCharacter(keys, code) : code;
        key.presses += tally.presses;
        // Bounded by its own presses so the rate stays within 0 and 1.
        key.wrong += std::clamp(tally.wrong, 0, tally.presses);
    }
    for (const auto& [pair, times] : contents.typedInstead) {
        // Looked up, not inserted: a pair for a key without presses is dropped instead of making
        // an entry that would divide by zero.
        const auto found = sums.find(IdOf(keys, pair.first));
        if (found != sums.end() && times > 0)
            AddMistake(keys, found->second, pair.first, pair.second, times);
    }
    std::vector<KeyTrouble> list;
    for (auto& [id, sum] : sums) {
        KeyTrouble& key = sum.key;
        key.rate = static_cast<double>(key.wrong) / key.presses;
        key.score = TroubleScore({key.presses, key.wrong});
        if (key.wrong > 0) NameCommonestMistake(sum);
        list.push_back(key);
    }
    std::sort(list.begin(), list.end(),
              [](const KeyTrouble& a, const KeyTrouble& b) { return a.code < b.code; });
    return list;
}

// The highest score first; among equal scores the key with more wrong presses, then the lower
// code, so the order never depends on the map.
bool MoreTrouble(const KeyTrouble& a, const KeyTrouble& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    return a.code < b.code;
}

std::string Quoted(int code) {
    return '"' + KeyWords(code) + '"';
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

// What went wrong with a key, to follow "You often": its verb ("typed", "forgot Shift for")
// and what follows it ("\"g\" instead of \"f\"", "\"D\""); no verb for a key whose mistake
// is not known.
struct MistakeWords {
    const char* verb = nullptr;
    std::string what;
};

MistakeWords MistakeOf(const KeyTrouble& key) {
    if (key.typedInstead != 0)
        return {"typed ", NameOrQuoted(key.typedInstead) + " instead of " + NameOrQuoted(key.code)};
    if (key.forgotShiftFor != 0) return {"forgot Shift for ", NameOrQuoted(key.forgotShiftFor)};
    if (key.extraShiftFor != 0)
        return {"pressed Shift by mistake for ", NameOrQuoted(key.extraShiftFor)};
    return {};
}

// The verb said once for a run of the same kind: typed "g" instead of "f", "h" instead of "j".
std::vector<std::string> MistakeClauses(const std::vector<KeyTrouble>& practise) {
    std::vector<std::string> clauses;
    const char* lastVerb = nullptr;
    for (const KeyTrouble& key : practise) {
        const MistakeWords mistake = MistakeOf(key);
        if (!mistake.verb) continue;
        // Verbs are compared by pointer, so each must come from one literal in MistakeOf. A key
        // with no known mistake does not break a run.
        clauses.push_back((mistake.verb == lastVerb ? "" : mistake.verb) + mistake.what);
        lastVerb = mistake.verb;
    }
    return clauses;
}

}  // namespace

std::string KeyWords(int code) {
    if (code == key::kEnter) return "Enter";
    if (code == key::kSpace) return "the space bar";
    if (code > key::kSpace && code < 127) return std::string(1, static_cast<char>(code));
    return "key " + std::to_string(code);
}

std::string PractiseSentence(const std::vector<KeyTrouble>& practise, bool anyResult,
                             bool anyWrong) {
    if (practise.empty() && anyWrong) return "Only a slip here and there: no key to practise yet.";
    if (practise.empty()) {
        return anyResult ? "No wrong keys at all. Well done!"
                         : "Nothing here yet: finish a drill line and your progress appears here.";
    }
    std::vector<std::string> keys;
    for (const KeyTrouble& key : practise) keys.push_back(NameOrQuoted(key.code));
    const std::vector<std::string> mistakes = MistakeClauses(practise);
    std::string sentence = practise.size() == 1
                               ? "The key to practise most is " + keys[0] + "."
                               : "The keys to practise most are " + ListOf(keys) + ".";
    if (!mistakes.empty()) sentence += " You often " + ListOf(mistakes) + ".";
    return sentence;
}

ProgressReport BuildReport(const HistoryContents& contents, const KeyTables& keys) {
    ProgressReport report;
    const std::vector<DayOfResults> days = DaysOf(contents);
    for (const ActivityRow& row : ActivityRows()) {
        if (row.seriesName == nullptr) continue;
        SpeedSeries series = SeriesOf(days, row);
        if (row.seriesWhenEmpty || series.results > 0) report.series.push_back(std::move(series));
    }
    // firstDay starts at 0, which would beat later days, so the first point sets both ends.
    bool any = false;
    for (const SpeedSeries& series : report.series) {
        for (const SpeedPoint& point : series.points) {
            if (!any || point.day < report.firstDay) report.firstDay = point.day;
            if (!any || point.day > report.lastDay) report.lastDay = point.day;
            any = true;
        }
    }
    ChartResultsInTurn(contents, report);
    report.keys = KeysOf(contents, keys);
    for (const KeyTrouble& key : report.keys) {
        if (EnoughEvidenceToName({key.presses, key.wrong})) report.practise.push_back(key);
    }
    std::sort(report.practise.begin(), report.practise.end(), MoreTrouble);
    // Without the size test a shorter list would grow, filled up with blank keys.
    if (report.practise.size() > kKeysToPractise) report.practise.resize(kKeysToPractise);
    // Asked of every key, not just the named ones, so slips too few to name still change the
    // sentence.
    const bool anyWrong = std::any_of(report.keys.begin(), report.keys.end(),
                                      [](const KeyTrouble& key) { return key.wrong > 0; });
    report.sentence =
        PractiseSentence(report.practise, !days.empty() || !report.keys.empty(), anyWrong);
    return report;
}

}  // namespace progress
