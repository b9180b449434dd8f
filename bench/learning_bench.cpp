// plinkety_learning_bench: does the Trouble Keys drill teach faster than the Character Drill?
// A simulated learner types the lines each drill makes, from the same start, until every key
// is learnt; the figure is the number of lines that takes, the median over many learners.
//
// The learner (its numbers stand in the README): the keys of the Home, Top and Bottom rows;
// four of them (--hard-keys), drawn per learner, are hard: wrong 25-40 % of the time and 1.6 times
// slower; the rest are wrong 2-5 % of the time. Unhurried presses take 300-500 ms. Each right press
// of a key makes its next one less likely wrong (x 0.97, down to 1 %) and quicker (x 0.99, down to
// 200 ms); a wrong press teaches nothing and costs the key's time again. The space bar is
// always right in 300 ms. A key is learnt when it is wrong less than 5 % of the time and no
// slower than 1.5 times the median key. The drills see only what the program sees: each
// press, right or wrong, and the time to a right press.
//
//   plinkety_learning_bench [--seeds N] [--hard-keys N] [--hard-slowness X] [--key-dat FILE]
//                           [--trace FILE]
//
// Prints each drill's median, their ratio (the goal is at most 0.5), and the same figures
// from a second, disjoint set of learners with the median of each learner's own ratio, as
// the check that the figure does not hang on the learners drawn. `--trace` writes each
// learner's start and every line typed, for bench/learning_recount to count again its own way.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "drills/drill_lines.h"
#include "drills/trouble_keys.h"
#include "keyboard/key_layout.h"

namespace {

int hardKeys = 4;           // --hard-keys
double hardSlowness = 1.6;  // --hard-slowness: how much slower a hard key starts
constexpr double kLearnt = 0.05;
constexpr double kSlowest = 1.5;
constexpr int kMostLines = 5000;

struct KeyState {
    double wrong = 0;  // chance that a press is wrong
    double ms = 0;     // time of one press
};

struct Learner {
    std::vector<int> keys;  // the keys to learn
    std::array<KeyState, kKeyCodes> state{};
    std::mt19937 hands;  // the learner's own chance

    bool Learnt() const {
        std::vector<double> times;
        for (int code : keys) times.push_back(state[code].ms);
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        const double median = times[times.size() / 2];
        return std::all_of(keys.begin(), keys.end(), [&](int code) {
            return state[code].wrong < kLearnt && state[code].ms <= kSlowest * median;
        });
    }
};

double Uniform(std::mt19937& g, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(g);
}

Learner NewLearner(const std::vector<int>& keys, std::uint32_t seed) {
    Learner learner{keys, {}, std::mt19937(seed)};
    std::mt19937 start(seed * 2654435761u + 1);
    for (int code : keys)
        learner.state[code] = {Uniform(start, 0.02, 0.05), Uniform(start, 300, 500)};
    std::vector<int> shuffled = keys;
    std::shuffle(shuffled.begin(), shuffled.end(), start);
    for (int i = 0; i < hardKeys; ++i) {
        KeyState& hard = learner.state[shuffled[i]];
        hard.wrong = Uniform(start, 0.25, 0.40);
        hard.ms *= hardSlowness;
    }
    learner.state[key::kSpace] = {0, 300};
    return learner;
}

// One character typed to its right press; what the program would have seen goes to `seen`.
void Type(Learner& learner, int code, RecentKeys& seen) {
    KeyState& key = learner.state[code];
    double ms = 0;
    for (;;) {
        ms += key.ms;
        if (std::uniform_real_distribution<double>(0, 1)(learner.hands) >= key.wrong) break;
        AddPress(seen, code, false, -1);
    }
    AddPress(seen, code, true, static_cast<int>(ms));
    if (code == key::kSpace) return;
    key.wrong = std::max(0.01, key.wrong * 0.97);
    key.ms = std::max(200.0, key.ms * 0.99);
}

enum class Drill { kCharacter, kTroubleKeys };

const char* NameOf(Drill drill) {
    return drill == Drill::kCharacter ? "character" : "trouble";
}

int LinesToLearn(const KeyTables& tables, const RowOptions& rows, const std::vector<int>& keys,
                 std::uint32_t seed, Drill drill, std::FILE* trace) {
    Learner learner = NewLearner(keys, seed);
    if (trace != nullptr) {
        std::fprintf(trace, "learner %u %s\n", seed, NameOf(drill));
        for (int code : keys) {
            const KeyState& start = learner.state[code];
            std::fprintf(trace, "key %d %.17g %.17g\n", code, start.wrong, start.ms);
        }
    }
    Chance chance{std::mt19937(seed ^ 0x5bd1e995u)};
    RecentKeys seen;
    int lines = 1;
    for (; lines <= kMostLines; ++lines) {
        const DrillText line = drill == Drill::kCharacter
                                   ? MakeCharacterText(tables, rows, chance)
                                   : MakeTroubleText(tables, rows, NeedsOf(seen), chance);
        if (trace != nullptr) std::fprintf(trace, "line %s\n", line.text.c_str());
        for (int i = 0; i < line.length; ++i) Type(learner, line.keys(i), seen);
        if (learner.Learnt()) break;
    }
    lines = std::min(lines, kMostLines);
    if (trace != nullptr) std::fprintf(trace, "counted %d\n", lines);
    return lines;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    double character = 0;
    double trouble = 0;
    double pairedRatio = 0;  // the median of each learner's own ratio
};

Figures Run(const KeyTables& tables, const RowOptions& rows, const std::vector<int>& keys,
            std::uint32_t firstSeed, int seeds, std::FILE* trace) {
    std::vector<double> character;
    std::vector<double> trouble;
    std::vector<double> ratios;
    if (trace != nullptr) std::fprintf(trace, "set %u\n", firstSeed);
    for (int i = 0; i < seeds; ++i) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
        character.push_back(LinesToLearn(tables, rows, keys, seed, Drill::kCharacter, trace));
        trouble.push_back(LinesToLearn(tables, rows, keys, seed, Drill::kTroubleKeys, trace));
        ratios.push_back(trouble.back() / character.back());
    }
    return {Median(character), Median(trouble), Median(ratios)};
}

void Print(const char* which, int seeds, const Figures& f) {
    std::printf(
        "%s (%d learners): Character Drill %.1f lines, Trouble Keys %.1f lines, ratio %.2f"
        " (median of each learner's ratio %.2f)\n",
        which, seeds, f.character, f.trouble, f.trouble / f.character, f.pairedRatio);
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 200;
    std::string keyDat = PLINKETY_KEY_DAT;
    std::string traceFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seeds") == 0) seeds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--key-dat") == 0) keyDat = argv[i + 1];
        if (std::strcmp(argv[i], "--hard-keys") == 0) hardKeys = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--hard-slowness") == 0) hardSlowness = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--trace") == 0) traceFile = argv[i + 1];
    }
    std::FILE* trace = nullptr;
    if (!traceFile.empty() && (trace = std::fopen(traceFile.c_str(), "w")) == nullptr) {
        std::fprintf(stderr, "%s: cannot be written\n", traceFile.c_str());
        return 1;
    }
    KeyTables tables;
    std::ifstream file(keyDat, std::ios::binary);
    std::string problem;
    if (!ReadKeyLayout(file, tables, problem)) {
        std::fprintf(stderr, "%s: %s\n", keyDat.c_str(), problem.c_str());
        return 1;
    }
    BuildFixedTables(tables);
    RowOptions rows;
    rows.ticked = {true, true, true, false};
    rows.checkedRowCount = 3;
    std::vector<int> keys;
    for (int code : CandidateKeys(tables, rows)) keys.push_back(code);

    hardKeys = std::clamp(hardKeys, 0, static_cast<int>(keys.size()));
    std::printf("%zu keys to learn, %d hard, %.2f times slower at first\n", keys.size(), hardKeys,
                hardSlowness);
    Print("learners 1 on", seeds, Run(tables, rows, keys, 1, seeds, trace));
    Print("learners 100001 on", seeds, Run(tables, rows, keys, 100001, seeds, trace));
    if (trace != nullptr && std::fclose(trace) != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", traceFile.c_str());
        return 1;
    }
    return 0;
}
