// plinkety_learning_recount: counts the learning benchmark's lines again, its own way, from the
// trace `plinkety_learning_bench --trace FILE` writes. The benchmark steps each simulated key
// press by press; this count never simulates a press. A learner presses every character of a
// line until it is right, so after a line each key has had exactly as many right presses as
// the lines so far hold of it, and a key's chance of a wrong press and its time after n right
// presses follow in closed form from its start: max(1 %, wrong * 0.97^n) and
// max(200 ms, time * 0.99^n). A learner is done after the first line that leaves every key
// under 5 % and within 1.5 times the median key's time. Prints each set's medians as the
// benchmark does and fails when any learner's count differs from the benchmark's.
//
//   plinkety_learning_recount TRACE
//
// The trace, one record a line: "set FIRST", then per learner "learner SEED DRILL", a
// "key CODE WRONG MS" per key, a "line TEXT" per line typed and "counted LINES".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct StartOfKey {
    double wrong = 0;
    double ms = 0;
};

struct LearnerRun {
    std::string seed;
    std::string drill;
    std::map<int, StartOfKey> keys;
    std::vector<std::string> lines;
    int counted = 0;
};

struct SetOfRuns {
    std::string first;
    std::vector<LearnerRun> runs;
};

double WrongAfter(const StartOfKey& key, int rightPresses) {
    return std::max(0.01, key.wrong * std::pow(0.97, rightPresses));
}

double MsAfter(const StartOfKey& key, int rightPresses) {
    return std::max(200.0, key.ms * std::pow(0.99, rightPresses));
}

bool AllLearnt(const LearnerRun& run, const std::map<int, int>& rightPresses) {
    std::vector<double> times;
    for (const auto& [code, start] : run.keys)
        times.push_back(MsAfter(start, rightPresses.at(code)));
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::size_t i = 0;
    for (const auto& [code, start] : run.keys) {
        if (WrongAfter(start, rightPresses.at(code)) >= 0.05 || times[i] > 1.5 * median)
            return false;
        ++i;
    }
    return true;
}

// The first line after which the learner has learnt every key, or -1 when no line of the
// trace gets there; `problem` names a line that is no drill line of these keys.
int Recount(const LearnerRun& run, std::string& problem) {
    std::map<int, int> rightPresses;
    for (const auto& [code, start] : run.keys) rightPresses[code] = 0;
    for (std::size_t n = 0; n < run.lines.size(); ++n) {
        const std::string& line = run.lines[n];
        if (line.size() != 21) problem = "a line of " + std::to_string(line.size()) + " characters";
        for (char c : line) {
            const int code = static_cast<unsigned char>(c);
            if (c == ' ') continue;
            if (!rightPresses.contains(code)) {
                problem = std::string("a key not to learn: ") + c;
                continue;
            }
            ++rightPresses[code];
        }
        if (AllLearnt(run, rightPresses)) return static_cast<int>(n + 1);
    }
    return -1;
}

bool ReadTrace(std::istream& in, std::vector<SetOfRuns>& sets) {
    std::string record;
    while (std::getline(in, record)) {
        const std::string kind = record.substr(0, record.find(' '));
        const std::string rest = record.size() > kind.size() ? record.substr(kind.size() + 1) : "";
        std::istringstream fields(rest);
        if (kind == "set") {
            sets.push_back({rest, {}});
            continue;
        }
        if (sets.empty()) return false;
        std::vector<LearnerRun>& runs = sets.back().runs;
        if (kind == "learner") {
            runs.emplace_back();
            fields >> runs.back().seed >> runs.back().drill;
            continue;
        }
        if (runs.empty()) return false;
        LearnerRun& run = runs.back();
        if (kind == "key") {
            int code = 0;
            StartOfKey start;
            if (!(fields >> code >> start.wrong >> start.ms)) return false;
            run.keys[code] = start;
        } else if (kind == "line") {
            run.lines.push_back(rest);
        } else if (kind == "counted") {
            if (!(fields >> run.counted)) return false;
        } else {
            return false;
        }
    }
    return true;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plinkety_learning_recount TRACE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<SetOfRuns> sets;
    if (!in || !ReadTrace(in, sets) || sets.empty()) {
        std::fprintf(stderr, "%s: not a trace of plinkety_learning_bench\n", argv[1]);
        return 2;
    }
    int differing = 0;
    for (const SetOfRuns& set : sets) {
        std::map<std::string, std::vector<double>> lines;  // by drill
        std::map<std::string, double> characterLines;      // by learner
        std::vector<double> ratios;
        for (const LearnerRun& run : set.runs) {
            std::string problem;
            const int recounted = Recount(run, problem);
            if (!problem.empty() || recounted != run.counted) {
                ++differing;
                std::printf("learner %s, %s: counted %d, recounted %d %s\n", run.seed.c_str(),
                            run.drill.c_str(), run.counted, recounted, problem.c_str());
            }
            lines[run.drill].push_back(recounted);
            if (run.drill == "character") characterLines[run.seed] = recounted;
            if (run.drill == "trouble" && characterLines.contains(run.seed))
                ratios.push_back(recounted / characterLines[run.seed]);
        }
        const double character = Median(lines["character"]);
        const double trouble = Median(lines["trouble"]);
        std::printf(
            "recounted, learners %s on (%zu learners): Character Drill %.1f lines, Trouble Keys "
            "%.1f lines, ratio %.2f (median of each learner's ratio %.2f)\n",
            set.first.c_str(), lines["trouble"].size(), character, trouble, trouble / character,
            Median(ratios));
    }
    std::printf("%d learners counted differently\n", differing);
    return differing == 0 ? 0 : 1;
}
