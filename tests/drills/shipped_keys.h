// What the drill-line tests draw from: the shipped key.dat read into the key tables, and the
// row boxes and "Use Shift?" as a child ticks them.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drills/drill_lines.h"
#include "keyboard/key_layout.h"
#include "tests/support/program_folder.h"

inline KeyTables ShippedTables() {
    KeyTables tables;
    std::istringstream file(ShippedFile("key.dat"));
    std::string problem;
    EXPECT_TRUE(ReadKeyLayout(file, tables, problem)) << problem;
    BuildFixedTables(tables);
    return tables;
}

inline RowOptions Rows(bool home, bool top, bool bottom, bool number, bool useShift = false) {
    RowOptions options;
    options.ticked = {home, top, bottom, number};
    for (bool ticked : options.ticked) options.checkedRowCount += ticked ? 1 : 0;
    options.useShift = useShift;
    return options;
}
