#include "drills/key_evidence.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZ = 1.959964;  // two-sided 95%

// Wilson's interval rather than the plain rate's: it stays inside 0..1 and widens as the
// presses get fewer, which is the whole point of weighing the evidence.
double WilsonLowerBound(double wrong, double presses) {
    const double rate = wrong / presses;
    const double z2 = kZ * kZ;
    const double centre = rate + z2 / (2 * presses);
    const double spread =
        kZ * std::sqrt(rate * (1 - rate) / presses + z2 / (4 * presses * presses));
    return std::max(0.0, (centre - spread) / (1 + z2 / presses));
}

}  // namespace

bool EnoughEvidenceToName(const KeyEvidence& key) {
    return key.presses > 0 && std::min(key.wrong, key.presses) >= kWrongPressesToName;
}

double TroubleScore(const KeyEvidence& key) {
    if (!EnoughEvidenceToName(key)) return 0;
    const int wrong = std::min(key.wrong, key.presses);
    return WilsonLowerBound(wrong, key.presses);
}

double WrongRateLowerBound(double wrong, double presses) {
    if (!(presses > 0) || !(wrong > 0)) return 0;
    return WilsonLowerBound(std::min(wrong, presses), presses);
}
