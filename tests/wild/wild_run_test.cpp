/*
 * Feeds ReadWildRun a table of texts, each with a fresh default run, and checks the verdict, the
 * run left behind and how the problem text begins; a second test pins the exact wording of the
 * replay line.
 */
#include "tests/wild/wild_run.h"

#include <gtest/gtest.h>

#include <string>

TEST(WildRun, TheEnvironmentOverridesTheSeedAndTheEventCount) {
    struct Case {
        const char* name;
        const char* seed;
        const char* events;
        bool accepted;
        WildRun run;
        const char* problem = "";
    };
    const WildRun standard;
    // The seed limit is tried from both sides: 4294967295 passes and 4294967296 fails, though both
    // have ten digits. The count of twenty nines is refused for its length, before any digit is
    // added up.
    const Case cases[] = {
        {"neither set", nullptr, nullptr, true, standard},
        {"a seed", "42", nullptr, true, {42, standard.events}},
        {"an event count", nullptr, "500000", true, {standard.seed, 500000}},
        {"both", "4294967295", "1", true, {4294967295u, 1}},
        {"seed 0", "0", nullptr, true, {0, standard.events}},
        {"a seed that is a word", "lucky", nullptr, false, standard,
         "WILD_SEED=\"lucky\" is not a whole number from 0 to 4294967295"},
        {"a seed past 32 bits", "4294967296", nullptr, false, standard, "WILD_SEED="},
        {"a negative seed", "-1", nullptr, false, standard, "WILD_SEED="},
        {"an empty seed", "", nullptr, false, standard, "WILD_SEED="},
        {"blanks around a count", nullptr, " 10 ", false, standard, "WILD_EVENTS="},
        {"no events", nullptr, "0", false, standard,
         "WILD_EVENTS=\"0\" is not a whole number from 1 to 100000000"},
        {"a count with a unit", nullptr, "10k", false, standard, "WILD_EVENTS="},
        {"a count past the limit", nullptr, "100000001", false, standard, "WILD_EVENTS="},
        {"a count of many digits", nullptr, "99999999999999999999", false, standard,
         "WILD_EVENTS="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WildRun run;
        std::string problem;
        EXPECT_EQ(ReadWildRun(c.seed, c.events, run, problem), c.accepted);
        // Rejected cases expect the default values here, which shows that a failed read leaves run
        // unchanged.
        EXPECT_EQ(run.seed, c.run.seed);
        EXPECT_EQ(run.events, c.run.events);
        // Compares only as many characters as the case gives: "WILD_SEED=" checks just which
        // variable is blamed, and an empty expectation matches any problem text.
        EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem);
    }
}

TEST(WildRun, TheDescriptionGivesWhatReplaysTheRun) {
    EXPECT_EQ(DescribeWildRun({7, 300}),
              "Wild input: seed 7, 300 events (replay with WILD_SEED=7 WILD_EVENTS=300)");
}
