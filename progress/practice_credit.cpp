/*
 * Splits the report's keys to practise into those the callback calls mastered and those still
 * needed, keeping their order. The remaining keys replace the list and its sentence, while the
 * mastered ones are returned as a sentence of credit.
 */
#include "progress/practice_credit.h"

#include <vector>

namespace {

std::string Named(int code) {
    const std::string words = progress::KeyWords(code);
    return code > key::kSpace && code < 127 ? "\"" + words + "\"" : words;
}

std::string Listed(const std::vector<int>& codes) {
    std::string list;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Three keys are joined as 1, 2 and 3; two get only the "and".
        if (i > 0) list += i + 1 == codes.size() ? " and " : ", ";
        list += Named(codes[i]);
    }
    return list;
}

}  // namespace

std::string CreditMasteredKeys(progress::ProgressReport& report,
                               const std::function<bool(int)>& mastered) {
    std::vector<progress::KeyTrouble> still;
    std::vector<int> done;
    for (const progress::KeyTrouble& key : report.practise) {
        if (mastered(key.code)) {
            done.push_back(key.code);
        } else {
            still.push_back(key);
        }
    }
    // With nothing mastered the report keeps its list and sentence unchanged.
    if (done.empty()) return "";
    report.practise = still;
    report.sentence = still.empty() ? "" : progress::PractiseSentence(still, true, true);
    return Listed(done) +
           (done.size() == 1 ? " is no longer a trouble key." : " are no longer trouble keys.");
}
