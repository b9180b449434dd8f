// The command line: no argument starts as before; --help and --version print and end with
// status 0 before any window; anything else is refused, named, with status 2.
#include "app/operations/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and what the parser must answer to it. The two text fields are looked for as
// parts of the answer, so a row names the words that matter and the rest of the help or of a
// refusal can be reworded freely.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    bool start;
    int status;
    const char* output;  // a part of the standard output; "" for none
    const char* error;   // a part of the standard error; "" for none
};

// Rows come in pairs where order matters: "--help --fast" ends at the help with status 0, while
// "--fast --help" is refused with status 2, because the first argument that settles the matter
// wins. The scale's refusals cover both ends of its range (0.5 and 5), a step between quarters
// (1.3), and text that is no finite number.
const LineCase kLineCases[] = {
    {"no_argument_starts", {}, true, 0, "", ""},
    {"help", {"--help"}, false, 0, "Usage: plinkety [OPTION]...", ""},
    {"help_lists_version", {"--help"}, false, 0, "  --version       show Plinkety's version", ""},
    {"help_lists_scale", {"--help"}, false, 0, "  --scale N       draw the windows N times", ""},
    {"help_says_where_settings_live", {"--help"}, false, 0, "~/.config/plinkety/plinkety.ini", ""},
    {"version", {"--version"}, false, 0, "Plinkety 1.0\n", ""},
    {"first_of_two_wins", {"--version", "--help"}, false, 0, "Plinkety 1.0\n", ""},
    {"unknown_option", {"--fast"}, false, 2, "", "plinkety: unknown option \"--fast\""},
    {"unknown_after_help_never_reached", {"--help", "--fast"}, false, 0, "Usage", ""},
    {"unknown_before_help", {"--fast", "--help"}, false, 2, "", "unknown option \"--fast\""},
    {"single_dash", {"-h"}, false, 2, "", "unknown option \"-h\""},
    {"a_file_name", {"lesson.txt"}, false, 2, "", "unknown option \"lesson.txt\""},
    {"empty_argument", {""}, false, 2, "", "unknown option \"\""},
    {"flag_with_a_value", {"--version=2"}, false, 2, "", "\"--version\" takes no value"},
    {"refusal_points_at_help", {"--fast"}, false, 2, "", "Try \"plinkety --help\""},
    {"scale_starts", {"--scale", "2.5"}, true, 0, "", ""},
    {"scale_joined_starts", {"--scale=1.25"}, true, 0, "", ""},
    {"full_screen_starts", {"--full-screen"}, true, 0, "", ""},
    {"scale_needs_a_value", {"--scale"}, false, 2, "", "\"--scale\" needs a value"},
    {"scale_below_one", {"--scale", "0.5"}, false, 2, "", "from 1 to 4 in quarters"},
    {"scale_above_four", {"--scale", "5"}, false, 2, "", "not \"5\""},
    {"scale_between_quarters", {"--scale", "1.3"}, false, 2, "", "not \"1.3\""},
    {"scale_not_a_number", {"--scale", "big"}, false, 2, "", "not \"big\""},
    {"scale_with_trailing_text", {"--scale", "2x"}, false, 2, "", "not \"2x\""},
    {"scale_not_finite", {"--scale", "nan"}, false, 2, "", "not \"nan\""},
};

TEST(ParseCommandLine, AnswersEachLineAsTheTableSays) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.start, c.start);
        EXPECT_EQ(line.status, c.status);
        EXPECT_NE(line.output.find(c.output), std::string::npos) << line.output;
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        // An empty part is found at position 0 of any text, so the searches above prove nothing
        // for a row with "". This check and the next make such a row demand a stream that is
        // really empty.
        if (*c.output == '\0') {
            EXPECT_EQ(line.output, "");
        }
        if (*c.error == '\0') {
            EXPECT_EQ(line.error, "");
        }
    }
}

// A scale of 0 is how the parser says that no --scale was given; it lies outside the accepted 1 to
// 4, so it cannot be mistaken for a choice. Quarters such as 3.75 are exact in binary, which is
// why plain equality is enough here.
TEST(ParseCommandLine, GivesTheWindowScaleOptionsToTheStart) {
    const CommandLine none = ParseCommandLine({});
    EXPECT_EQ(none.options.scale, 0);
    EXPECT_FALSE(none.options.fullScreen);
    const CommandLine both = ParseCommandLine({"--full-screen", "--scale=3.75"});
    EXPECT_EQ(both.options.scale, 3.75);
    EXPECT_TRUE(both.options.fullScreen);
}

}  // namespace
