// Plinkety's command line. Each option is one row of a table (app/command_line.cpp) with its
// name, the name of its value if it takes one, its line of help, and what it sets; "--help"
// is made from the same rows. Parsing prints nothing and ends nothing: main() prints what it
// says and decides.
#pragma once

#include <string>
#include <vector>

#include "app/state/start_options.h"

struct CommandLine {
    bool start = true;     // false: print and end with `status`, the window never opens
    int status = 0;        // the exit status when not starting
    std::string output;    // for standard output: the help or the version
    std::string error;     // for standard error: what was wrong with the arguments
    StartOptions options;  // when starting
};

// `arguments` without the program's own name. "--name value" and "--name=value" both give an
// option its value.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
