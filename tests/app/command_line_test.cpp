// The command line: no argument starts as before; --help and --version print and end with
// status 0 before any window; anything else is refused, named, with status 2.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    bool start;
    int status;
    const char* output;  // a part of the standard output; "" for none
    const char* error;   // a part of the standard error; "" for none
};

const LineCase kLineCases[] = {
    {"no_argument_starts", {}, true, 0, "", ""},
    {"help", {"--help"}, false, 0, "Usage: plinkety [OPTION]...", ""},
    {"help_lists_version", {"--help"}, false, 0, "  --version   show Plinkety's version", ""},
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
};

TEST(ParseCommandLine, AnswersEachLineAsTheTableSays) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.start, c.start);
        EXPECT_EQ(line.status, c.status);
        EXPECT_NE(line.output.find(c.output), std::string::npos) << line.output;
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        if (*c.output == '\0') {
            EXPECT_EQ(line.output, "");
        }
        if (*c.error == '\0') {
            EXPECT_EQ(line.error, "");
        }
    }
}

}  // namespace
