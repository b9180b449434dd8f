// The option table and the loop that reads the arguments against it. An argument that is not
// in the table is refused with a word on what to try, as command-line tools do.
#include "app/operations/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "app/build_info.h"

namespace {

constexpr int kUsageError = 2;  // the usual status for arguments a program does not take

// valueName also steers ReadOne: null means a joined value is refused and apply gets an empty
// string, while non-null means a value must be found before apply runs.
struct OptionRow {
    const char* name;       // "--version"
    const char* valueName;  // "N" for an option that takes a value, nullptr for a flag
    const char* help;       // its line in --help
    void (*apply)(CommandLine& line, const std::string& value);
};

// Declared ahead of the table because the two need each other: kOptions stores these functions'
// addresses, and ShowHelp loops over kOptions.
void ShowHelp(CommandLine& line, const std::string&);
void ShowVersion(CommandLine& line, const std::string&);
void SetScale(CommandLine& line, const std::string& value);
void SetFullScreen(CommandLine& line, const std::string&);

constexpr OptionRow kOptions[] = {
    {"--help", nullptr, "show this help and end", ShowHelp},
    {"--version", nullptr, "show Plinkety's version and end", ShowVersion},
    {"--scale", "N", "draw the windows N times their size: 1 to 4, in quarters", SetScale},
    {"--full-screen", nullptr, "show the main window full screen (F11 or Escape returns)",
     SetFullScreen},
};

std::string OptionColumn(const OptionRow& row) {
    std::string column = row.name;
    if (row.valueName) column += std::string(" ") + row.valueName;
    return column;
}

void ShowHelp(CommandLine& line, const std::string&) {
    std::size_t width = 0;
    // The widest column sets the width, so a longer option added to the table realigns the help.
    // With "--full-screen" at 13 characters, "--help" is followed by 13 - 6 + 3 = 10 spaces.
    for (const OptionRow& row : kOptions) width = std::max(width, OptionColumn(row).size());
    line.output =
        "Usage: plinkety [OPTION]...\n"
        "Plinkety, a touch-typing tutor for children.\n\nOptions:\n";
    for (const OptionRow& row : kOptions) {
        const std::string column = OptionColumn(row);
        line.output +=
            "  " + column + std::string(width - column.size() + 3, ' ') + row.help + "\n";
    }
    line.output +=
        "\nThe settings are kept in ~/.config/plinkety/plinkety.ini, or beside the "
        "program\nwhen it runs from a folder of its own that holds its files.\n";
    // Clearing start also ends the loop in ParseCommandLine, so arguments after this one are not
    // read; status stays 0.
    line.start = false;
}

void ShowVersion(CommandLine& line, const std::string&) {
    line.output = std::string("Plinkety ") + kProgramVersion + "\n";
    line.start = false;
}

void Refuse(CommandLine& line, const std::string& what) {
    line.error = "plinkety: " + what + "\nTry \"plinkety --help\" for the options it takes.\n";
    line.start = false;
    line.status = kUsageError;
}

void SetScale(CommandLine& line, const std::string& value) {
    double scale = 0;
    const char* end = value.data() + value.size();
    const auto read = std::from_chars(value.data(), end, scale);
    // The number must use up the whole text: "1.5x" stops at the x and is refused, and an empty
    // value fails with an error code.
    const bool number = read.ec == std::errc() && read.ptr == end;
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too. Four times a quarter step is whole: 1.5 gives 6 and passes, 1.3 gives about 5.2
    // and leaves a remainder.
    if (!number || !(scale >= 1 && scale <= 4) || std::fmod(scale * 4, 1) != 0) {
        return Refuse(line,
                      "\"--scale\" takes a number from 1 to 4 in quarters, such as 1.5, "
                      "not \"" +
                          value + "\"");
    }
    line.options.scale = scale;
}

void SetFullScreen(CommandLine& line, const std::string&) {
    line.options.fullScreen = true;
}

const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

// Reads the option at arguments[index], and its value, moving index past what it used.
void ReadOne(const std::vector<std::string>& arguments, std::size_t& index, CommandLine& line) {
    // The index moves on before anything can return, so each call uses up at least one argument.
    const std::string& argument = arguments[index++];
    const std::size_t equals = argument.find('=');
    // The split is at the first "=", so any later one stays in the value. "--scale=" counts as
    // joined with an empty value, which SetScale then refuses.
    const bool joined = argument.rfind("--", 0) == 0 && equals != std::string::npos;
    const std::string name = joined ? argument.substr(0, equals) : argument;
    const OptionRow* row = FindOption(name);
    if (!row) return Refuse(line, "unknown option \"" + argument + "\"");
    if (!row->valueName) {
        if (joined) return Refuse(line, "\"" + name + "\" takes no value");
        return row->apply(line, {});
    }
    if (joined) return row->apply(line, argument.substr(equals + 1));
    if (index >= arguments.size()) return Refuse(line, "\"" + name + "\" needs a value");
    // The next argument is taken as the value whatever it looks like: in "--scale --help" SetScale
    // receives "--help" and refuses it.
    row->apply(line, arguments[index++]);
}

}  // namespace

// Arguments apply from left to right, so a repeated "--scale" keeps the last value. With no
// arguments the defaults come back and start stays true.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::size_t index = 0;
    while (line.start && index < arguments.size()) ReadOne(arguments, index, line);
    return line;
}
