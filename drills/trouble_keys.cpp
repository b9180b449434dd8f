#include "drills/trouble_keys.h"

#include <algorithm>
#include <cmath>

#include "drills/key_evidence.h"

namespace {

constexpr int kSpaceRow = 5;
constexpr int kMostSpaces = 6;
constexpr double kShiftChance = 0.25;  // as the Character Drill shifts a character
constexpr int kNeediestCount = 3;
// The lower end of a key's likely rate of wrong presses must pass this before the key needs
// practice: one slip in thirty presses is no trouble.
constexpr double kSlipAllowance = 0.01;
constexpr double kSlowFrom = 1.25;  // times the median key
constexpr double kSlowWeight = 0.5;
constexpr int kTimedPressesToCompare = 2;
constexpr int kTriesPerPlace = 30;

bool IsCode(int code) {
    return code > 0 && code < kKeyCodes;
}

double MeanMs(const RecentKey& key) {
    return key.timed >= kTimedPressesToCompare ? key.timedMs / key.timed : -1;
}

double MedianMs(const RecentKeys& recent) {
    std::vector<double> means;
    for (const RecentKey& key : recent.keys) {
        if (MeanMs(key) > 0) means.push_back(MeanMs(key));
    }
    if (means.empty()) return -1;
    const auto middle = means.begin() + static_cast<std::ptrdiff_t>(means.size() / 2);
    std::nth_element(means.begin(), middle, means.end());
    return *middle;
}

// A character the line may ask for: its code, the lesson row it is drawn from and the key it
// is typed on, which its shifted character shares.
struct Candidate {
    int code = 0;
    int row = 0;
    int key = 0;
};

std::vector<Candidate> CandidatesOf(const KeyTables& keys, const RowOptions& options) {
    std::vector<Candidate> candidates;
    const bool none = std::none_of(options.ticked.begin(), options.ticked.end(),
                                   [](bool ticked) { return ticked; });
    for (int row = 1; row <= 4; ++row) {
        if (!(options.ticked[row - 1] || (none && row == 1))) continue;
        for (int place = 1; place <= kRowKeyPlaces; ++place) {
            const int code = keys.rowKeys(row, place);
            if (code == key::kNone || code == key::kEnter || !IsCode(code)) continue;
            candidates.push_back({code, row, code});
            if (!options.useShift) continue;
            const int shifted = keys.shiftedChar(code);
            if (IsCode(shifted) && shifted != code) candidates.push_back({shifted, row, code});
        }
    }
    return candidates;
}

// As the Character Drill draws: a ticked row, a key of it, shifted a quarter of the time.
Candidate DrawOrdinary(const std::vector<Candidate>& all, const RowOptions& options,
                       Chance& chance) {
    const int row = DrawTickedRow(options, chance);
    std::vector<const Candidate*> ofRow;
    for (const Candidate& c : all) {
        if (c.row == row && c.code == c.key) ofRow.push_back(&c);
    }
    if (ofRow.empty()) return all.front();
    const Candidate& base =
        *ofRow[static_cast<std::size_t>(chance.WholeNumber(static_cast<int>(ofRow.size())) - 1)];
    if (options.useShift && chance.Next() < kShiftChance) {
        for (const Candidate& c : all) {
            if (c.key == base.key && c.code != base.code) return c;
        }
    }
    return base;
}

Candidate DrawNeedy(const std::vector<Candidate>& needy, const KeyNeeds& needs, Chance& chance) {
    double total = 0;
    for (const Candidate& c : needy) total += needs[static_cast<std::size_t>(c.code)];
    double at = chance.Next() * total;
    for (const Candidate& c : needy) {
        at -= needs[static_cast<std::size_t>(c.code)];
        if (at < 0) return c;
    }
    return needy.back();
}

// Positions 1 to 19 only, and never beside another space.
void PlaceSpaces(std::array<bool, kCharacterLineLength>& space, Chance& chance) {
    const int wanted = chance.WholeNumber(kMostSpaces);
    int placed = 0;
    for (int tries = 0; placed < wanted && tries < wanted * kTriesPerPlace; ++tries) {
        const int at = chance.WholeNumber(kCharacterLineLength - 2);
        if (space[at] || space[at - 1] || space[at + 1]) continue;
        space[at] = true;
        ++placed;
    }
}

// Which of the places that are not spaces take a needy key: half of them, drawn at random.
std::array<bool, kCharacterLineLength> NeedyPlaces(
    const std::array<bool, kCharacterLineLength>& space, Chance& chance) {
    std::vector<int> free;
    for (int i = 0; i < kCharacterLineLength; ++i) {
        if (!space[i]) free.push_back(i);
    }
    std::array<bool, kCharacterLineLength> needy{};
    const int wanted = static_cast<int>(free.size() + 1) / 2;
    for (int n = 0; n < wanted; ++n) {
        const int pick = chance.WholeNumber(static_cast<int>(free.size())) - 1;
        needy[static_cast<std::size_t>(free[static_cast<std::size_t>(pick)])] = true;
        free.erase(free.begin() + pick);
    }
    return needy;
}

}  // namespace

void AddPress(RecentKeys& recent, int expected, bool right, int msToRight) {
    if (!IsCode(expected)) return;
    RecentKey& key = recent.keys[static_cast<std::size_t>(expected)];
    key.presses = key.presses * kPressDecay + 1;
    key.wrong = key.wrong * kPressDecay + (right ? 0 : 1);
    if (right && msToRight >= kShortestTimedMs && msToRight <= kLongestTimedMs) {
        key.timed = key.timed * kPressDecay + 1;
        key.timedMs = key.timedMs * kPressDecay + msToRight;
    }
}

void SeedKey(RecentKeys& recent, int code, int presses, int wrong, int timed, double timedMs) {
    if (!IsCode(code) || presses <= 0) return;
    RecentKey& key = recent.keys[static_cast<std::size_t>(code)];
    const double scale = std::min(1.0, kMostSeededPresses / presses);
    key.presses = presses * scale;
    key.wrong = std::clamp(wrong, 0, presses) * scale;
    if (timed > 0 && timedMs > 0) {
        const double timedScale = std::min(1.0, kMostSeededPresses / timed);
        key.timed = timed * timedScale;
        key.timedMs = timedMs * timedScale;
    }
}

KeyNeeds NeedsOf(const RecentKeys& recent) {
    KeyNeeds needs{};
    const double median = MedianMs(recent);
    for (int code = 1; code < kKeyCodes; ++code) {
        const RecentKey& key = recent.keys[static_cast<std::size_t>(code)];
        if (key.presses <= 0) continue;
        // The drill weighs the recent record as it stands, without the floor of wrong presses
        // that naming a key needs: a key stays in the lines until its latest presses show it
        // right, rather than leaving when its wrong presses drop below three, half learnt.
        double need = std::max(0.0, WrongRateLowerBound(key.wrong, key.presses) - kSlipAllowance);
        if (median > 0 && MeanMs(key) > 0) {
            need += kSlowWeight * std::max(0.0, MeanMs(key) / median - kSlowFrom);
        }
        needs[static_cast<std::size_t>(code)] = need;
    }
    return needs;
}

std::vector<int> NeediestKeys(const KeyNeeds& needs, const std::vector<int>& candidates) {
    std::vector<int> needy;
    for (int code : candidates) {
        if (IsCode(code) && needs[static_cast<std::size_t>(code)] > 0) needy.push_back(code);
    }
    // The most need first; the lower code among equals, so the choice never depends on order.
    std::sort(needy.begin(), needy.end(), [&needs](int a, int b) {
        const double needA = needs[static_cast<std::size_t>(a)];
        const double needB = needs[static_cast<std::size_t>(b)];
        return needA != needB ? needA > needB : a < b;
    });
    needy.erase(std::unique(needy.begin(), needy.end()), needy.end());
    if (needy.size() > kNeediestCount) needy.resize(kNeediestCount);
    return needy;
}

std::vector<int> CandidateKeys(const KeyTables& keys, const RowOptions& options) {
    std::vector<int> codes;
    for (const Candidate& c : CandidatesOf(keys, options)) codes.push_back(c.code);
    return codes;
}

DrillText MakeTroubleText(const KeyTables& keys, const RowOptions& options, const KeyNeeds& needs,
                          Chance& chance) {
    const std::vector<Candidate> all = CandidatesOf(keys, options);
    std::vector<Candidate> needy;
    for (int code : NeediestKeys(needs, CandidateKeys(keys, options))) {
        for (const Candidate& c : all) {
            if (c.code == code) {
                needy.push_back(c);
                break;
            }
        }
    }
    std::array<bool, kCharacterLineLength> space{};
    PlaceSpaces(space, chance);
    std::array<bool, kCharacterLineLength> fromNeedy{};
    if (!needy.empty()) fromNeedy = NeedyPlaces(space, chance);

    DrillText line;
    std::array<int, kCharacterLineLength> keyAt{};
    for (int i = 0; i < kCharacterLineLength; ++i) {
        Candidate c{key::kSpace, kSpaceRow, key::kSpace};
        if (!space[i] && !all.empty()) {
            // Two of one key may follow each other, a third may not: drawn again until not.
            const bool twoAlike = i >= 2 && keyAt[i - 1] == keyAt[i - 2];
            for (int tries = 0; tries < kTriesPerPlace; ++tries) {
                c = fromNeedy[i] && tries < kTriesPerPlace / 2 ? DrawNeedy(needy, needs, chance)
                                                               : DrawOrdinary(all, options, chance);
                if (!twoAlike || c.key != keyAt[i - 1]) break;
            }
        }
        keyAt[i] = c.key;
        line.keys(i) = static_cast<int16_t>(c.code);
        line.rows(i) = static_cast<int16_t>(c.row);
        line.text += static_cast<char>(c.code);
        if (c.code != key::kSpace) line.lastRow = c.row;
    }
    line.length = kCharacterLineLength;
    return line;
}
