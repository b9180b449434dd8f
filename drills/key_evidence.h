// How sure the record is that a key goes wrong, from the presses made while it was expected and
// the wrong ones among them. One measure for every place that ranks keys: the progress report's
// keys to practise, the keyboard's colours and the drill that practises trouble keys. It says
// nothing about which key was typed instead. Plain C++.
#pragma once

// A key's record: presses made while it was expected, and the wrong ones among them.
struct KeyEvidence {
    int presses = 0;
    int wrong = 0;
};

// Below this many wrong presses a key's slips are chance, not a habit, and it is not named.
inline constexpr int kWrongPressesToName = 3;

// Whether the record holds enough wrong presses to call the key a trouble key.
bool EnoughEvidenceToName(const KeyEvidence& key);

// The key's trouble score, 0..1: the lower end of the 95% Wilson interval of its wrong presses
// per press, so that 5 wrong in 15 presses outranks 1 wrong in 2. 0 for a key without enough
// evidence to name it (and for a record with no presses), so the keys named are always the
// keys with the highest scores. Counts out of range (negative, more wrong than presses) are
// taken as the nearest sensible ones.
double TroubleScore(const KeyEvidence& key);

// The same lower end for a record whose counts need not be whole (older presses weighing
// less), with no floor of wrong presses: 0 for no presses or no wrong ones.
double WrongRateLowerBound(double wrong, double presses);
