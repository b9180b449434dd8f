/*
 * Turns batches of held history into lines of text and back. PendingText writes a fixed first
 * line, then for each batch its id line followed by its results, wrong keys and tallies.
 * ReadPendingText takes the text line by line, and ReadLine passes each record to the reader for
 * its first word, which adds it to the latest batch. The order and number of fields are an
 * agreement between writer and readers, so a change to one needs the same change in the other.
 */
#include "progress/pending_results.h"

#include <unistd.h>

#include <charconv>
#include <sstream>
#include <string_view>

#include "progress/history_clock.h"

namespace progress {

namespace {

constexpr std::string_view kFirstLine = "plinkety pending results 1";
constexpr std::size_t kLongestField = 40;

bool GoodId(std::string_view id) {
    if (id.empty() || id.size() > kLongestField) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-')) return false;
    }
    return true;
}

// A day as the key tallies name it: "2026-12-24".
bool GoodDay(std::string_view day) {
    // Checks the shape only: ten characters, hyphens at positions 4 and 7, digits elsewhere.
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
    for (std::size_t i = 0; i < day.size(); ++i) {
        if (i != 4 && i != 7 && (day[i] < '0' || day[i] > '9')) return false;
    }
    return true;
}

// Splits at every single space, so two spaces in a row give an empty field, which Number then
// refuses. The fields are views into the caller's text and must not outlive it; what is kept is
// copied into strings.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return fields;
}

// Accepts a field only if all of it is one decimal number from low to high. The range is checked
// before the cast, so with a limit of 32767 the text "40000" is refused instead of wrapping in a
// 16-bit field; "12x" fails because reading stops before the end. On failure, value is left
// untouched.
template <typename T>
bool Number(std::string_view text, T& value, long long low, long long high) {
    long long read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || read < low || read > high)
        return false;
    value = static_cast<T>(read);
    return true;
}

constexpr long long kShort = 32767;
constexpr long long kInt = 2147483647;
constexpr long long kStamp = 253'402'300'799'999;  // the end of the year 9999

// Expects the word "result" and ten fields in the order PendingText writes them. The four rows are
// one field of four digits, so "1010" sets rows 0 and 2. The record is added only after every
// field has passed.
bool ReadResult(const std::vector<std::string_view>& f, HeldHistory& held) {
    if (f.size() != 11 || f[3].size() != 4) return false;
    ResultRecord record;
    FinishedResult& r = record.result;
    for (int row = 0; row < 4; ++row) {
        if (f[3][row] != '0' && f[3][row] != '1') return false;
        r.rows[row] = static_cast<int16_t>(f[3][row] - '0');
    }
    int judged = 0;
    if (!Number(f[1], record.atMs, 0, kStamp) || !Number(f[2], r.mode, 0, kShort) ||
        !Number(f[4], r.useShift, -kShort, kShort) || !Number(f[5], r.characters, 0, kInt) ||
        !Number(f[6], r.elapsedMs, -kInt, kInt) || !Number(f[7], r.shownSpeed, -kInt, kInt) ||
        !Number(f[8], judged, 0, 1) || !Number(f[9], record.rightPresses, 0, kInt) ||
        !Number(f[10], record.wrongPresses, 0, kInt))
        return false;
    r.judged = judged == 1;
    held.results.push_back(record);
    return true;
}

bool ReadWrongKey(const std::vector<std::string_view>& f, HeldHistory& held) {
    WrongKeyRecord key;
    if (f.size() != 5 || !Number(f[1], key.atMs, 0, kStamp) || !Number(f[2], key.mode, 0, kShort) ||
        !Number(f[3], key.expected, -kShort, kShort) || !Number(f[4], key.typed, -kShort, kShort))
        return false;
    held.wrongKeys.push_back(key);
    return true;
}

bool ReadTally(const std::vector<std::string_view>& f, HeldHistory& held) {
    KeyTallyKey key;
    KeyTally tally;
    if (f.size() != 8 || !GoodDay(f[1]) || !Number(f[2], key.mode, 0, kShort) ||
        !Number(f[3], key.expected, -kShort, kShort) || !Number(f[4], tally.presses, 0, kInt) ||
        !Number(f[5], tally.wrong, 0, kInt) || !Number(f[6], tally.timed, 0, kInt) ||
        !Number(f[7], tally.timedMs, 0, kStamp))
        return false;
    key.day = std::string(f[1]);
    // Creates the entry at zero when the key is new. The checks below compare with the room left,
    // not with the sum, so nothing is added unless all four totals fit.
    KeyTally& sum = held.tallies[key];
    // The same key twice adds up, and the sums stay in range or the file is refused.
    if (sum.presses > kInt - tally.presses || sum.wrong > kInt - tally.wrong ||
        sum.timed > kInt - tally.timed || sum.timedMs > kStamp - tally.timedMs)
        return false;
    sum.presses += tally.presses;
    sum.wrong += tally.wrong;
    sum.timed += tally.timed;
    sum.timedMs += tally.timedMs;
    return true;
}

// A batch line opens a new batch, and later records go to the last one opened. A record before the
// first batch line has no owner, so it is refused, as are an empty line and an unknown first word.
bool ReadLine(std::string_view line, std::vector<PendingBatch>& batches) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty()) return false;
    if (f[0] == "batch") {
        if (f.size() != 2 || !GoodId(f[1])) return false;
        batches.push_back({std::string(f[1]), {}});
        return true;
    }
    if (batches.empty()) return false;
    HeldHistory& held = batches.back().held;
    if (f[0] == "result") return ReadResult(f, held);
    if (f[0] == "wrong") return ReadWrongKey(f, held);
    if (f[0] == "tally") return ReadTally(f, held);
    return false;
}

}  // namespace

// The counter separates ids made by one process within the same millisecond. An id looks like
// "1700000000000-4242-1", which stays within the characters and length GoodId accepts.
std::string NewBatchId() {
    static int counter = 0;
    return std::to_string(NowMs()) + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(++counter);
}

// Every line, the last included, ends with a line break; ReadPendingText relies on that to notice
// a last line cut short.
std::string PendingText(const std::vector<PendingBatch>& batches) {
    std::ostringstream out;
    out << kFirstLine << '\n';
    for (const PendingBatch& batch : batches) {
        out << "batch " << batch.id << '\n';
        for (const ResultRecord& record : batch.held.results) {
            const FinishedResult& r = record.result;
            out << "result " << record.atMs << ' ' << r.mode << ' ';
            for (int16_t row : r.rows) out << (row == 1 ? '1' : '0');
            out << ' ' << r.useShift << ' ' << r.characters << ' ' << r.elapsedMs << ' '
                << r.shownSpeed << ' ' << (r.judged ? 1 : 0) << ' ' << record.rightPresses << ' '
                << record.wrongPresses << '\n';
        }
        for (const WrongKeyRecord& key : batch.held.wrongKeys) {
            out << "wrong " << key.atMs << ' ' << key.mode << ' ' << key.expected << ' '
                << key.typed << '\n';
        }
        for (const auto& [key, tally] : batch.held.tallies) {
            out << "tally " << key.day << ' ' << key.mode << ' ' << key.expected << ' '
                << tally.presses << ' ' << tally.wrong << ' ' << tally.timed << ' ' << tally.timedMs
                << '\n';
        }
    }
    return out.str();
}

bool ReadPendingText(const std::string& text, std::vector<PendingBatch>& batches) {
    batches.clear();
    std::string_view rest = text;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) break;  // a last line cut short: not ours whole
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const bool good = first ? line == kFirstLine : ReadLine(line, batches);
        first = false;
        if (!good) {
            batches.clear();
            return false;
        }
    }
    // Empty text never reaches the first line, and leftover text means a line without its break;
    // both are refused. A first line alone is accepted and gives no batches.
    if (first || !rest.empty()) {
        batches.clear();
        return false;
    }
    return true;
}

}  // namespace progress
