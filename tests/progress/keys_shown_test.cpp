// The report's keys on a keyboard other than the shipped one: the tests' UK-shaped keyboard
// with its own key file, so a character is counted on the key that types it there.
#include "progress/keys_shown.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/program_folder.h"
#include "tests/support/uk_keyboard.h"

namespace {

KeyTables UkTables() {
    KeyTables tables;
    tables.keyboard = &UkKeyboard();
    std::istringstream file(FixtureFile("uk_key.dat"));
    std::string problem;
    EXPECT_TRUE(ReadKeyLayout(file, tables, problem)) << problem;
    BuildFixedTables(tables);
    return tables;
}

}  // namespace

TEST(KeysShown, FollowTheKeyboardTheTablesAreFor) {
    const KeyTables keys = UkTables();
    struct Case {
        const char* name;
        int code;
        int button;
        int character;
        bool shifted;
    } cases[] = {
        {"double quote on the 2 key", '"', 53, '2', true},
        {"at sign on the apostrophe key", '@', 86, '\'', true},
        {"backslash on the one more key", '\\', 89, '\\', false},
        {"bar on the same key", '|', 89, '\\', true},
        {"z one place further right", 'z', 90, 'z', false},
        {"Enter", 13, 87, 13, false},
        {"a character no key types", '~', -1, '~', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progress::KeyOf(keys, c.code), c.button);
        EXPECT_EQ(progress::KeyCharacter(keys, c.code), c.character);
        EXPECT_EQ(progress::TypedWithShift(keys, c.code), c.shifted);
    }
}
