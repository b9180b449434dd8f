// The Trouble Keys drill's rules: each key's recent record (presses, wrong presses, the time
// to its right presses), the need that ranks the keys, and lines of 21 characters about half
// of which come from the three neediest keys. The record weighs a key's latest presses most,
// so a key the child has mastered drops out and the next one comes in. Plain C++: it reads
// no history and shows nothing; the caller feeds it presses and shows the line.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "drills/chance.h"
#include "drills/drill_lines.h"
#include "keyboard/key_layout.h"

inline constexpr int kKeyCodes = 256;
// A right press's time counts only inside this window: a shorter one is a key bounce or a
// roll, a longer one a child looking away.
inline constexpr int kShortestTimedMs = 40;
inline constexpr int kLongestTimedMs = 10'000;

// A key's record, each earlier press weighing kPressDecay of the one after it.
struct RecentKey {
    double presses = 0;
    double wrong = 0;
    double timed = 0;  // right presses with a time
    double timedMs = 0;
};
inline constexpr double kPressDecay = 0.97;  // about the last thirty presses count
// What the history says of a key, seeded in as if it were this many presses at most.
inline constexpr double kMostSeededPresses = 20;

struct RecentKeys {
    std::array<RecentKey, kKeyCodes> keys{};
};

// `msToRight`: the time since the key was asked for, or -1 when unknown. Memory only.
void AddPress(RecentKeys& recent, int expected, bool right, int msToRight);
// The kept totals of one key, from the history.
void SeedKey(RecentKeys& recent, int code, int presses, int wrong, int timed, double timedMs);

// Each key's need, 0 for none: the lower end of its likely rate of wrong presses in the
// recent record (drills/key_evidence.h), less 1 % for slips, plus half of how far its mean
// time to a right press runs past 1.25 times the child's median key.
using KeyNeeds = std::array<double, kKeyCodes>;
KeyNeeds NeedsOf(const RecentKeys& recent);

// The three neediest of `candidates` with a need above 0, the neediest first.
std::vector<int> NeediestKeys(const KeyNeeds& needs, const std::vector<int>& candidates);

// The codes a line may ask for: the keys of the ticked rows, and their shifted characters
// when "Use Shift?" is ticked.
std::vector<int> CandidateKeys(const KeyTables& keys, const RowOptions& options);

// 21 characters of the ticked rows: one to six single spaces inside, about half of the rest
// from the three neediest keys in proportion to need, the others drawn as the Character
// Drill draws them; never three of one key in a row. With no key in need it is a Character
// Drill line without runs of spaces.
DrillText MakeTroubleText(const KeyTables& keys, const RowOptions& options, const KeyNeeds& needs,
                          Chance& chance);
