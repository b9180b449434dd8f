// The key tables' index rules: Lookup reads outside as empty in every build; an index outside
// a table through () stops a checked build, so a test run shows the program's index fault.
#include "platform/table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Grid = platform::Table<int, 3, 4>;

Grid Numbered() {
    Grid grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) grid(row, column) = 10 * row + column;
    }
    return grid;
}

TEST(Table, LookupGivesTheCellInsideAndTheEmptyValueOutside) {
    const Grid grid = Numbered();
    struct Case {
        int row, column, expected;
    };
    const Case cases[] = {{0, 0, 0}, {2, 3, 23}, {1, 2, 12}, {3, 0, 0},
                          {0, 4, 0}, {-1, 1, 0}, {1, -1, 0}, {70000, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        EXPECT_EQ(grid.Lookup(c.row, c.column), c.expected);
        EXPECT_EQ(Grid::Contains(c.row, c.column),
                  c.row >= 0 && c.row < 3 && c.column >= 0 && c.column < 4);
    }
    const platform::Table<std::string, 2> names;
    EXPECT_EQ(names.Lookup(5), "");
}

TEST(TableDeathTest, AnIndexOutsideStopsACheckedBuildAndNamesIt) {
    if (!platform::kTableIndexChecks) GTEST_SKIP() << "a release build goes on safely";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Grid grid = Numbered();
    const Grid& readOnly = grid;
    EXPECT_DEATH(grid(3, 0) = 1, R"(index \(3, 0\) outside a table of extents \(3, 4\))");
    EXPECT_DEATH((void)readOnly(0, -1), R"(index \(0, -1\))");
}

}  // namespace
