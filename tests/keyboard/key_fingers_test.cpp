// The words a screen reader and the speech service say for a key, from the shipped key.dat.
#include <gtest/gtest.h>

#include <string>

#include "keyboard/key_fingers.h"
#include "tests/support/program_folder.h"

namespace {

// The file is read on the first call and the same tables are shared by the tests after it. They
// are handed out as const, so one test cannot change what the next one sees.
const KeyTables& ShippedTables() {
    static const KeyTables tables = ShippedKeyTables();
    return tables;
}

// The caption is passed in and comes back in front, and the button number alone picks the finger.
// The two Shift cases show it: their captions are equal, so just the number can tell left from
// right. Letter buttons count along their row: the home row starts at 76, so its fourth key, F, is
// 79 and its sixth, H, is 81.
TEST(KeyWords, EachKeyButtonSaysItsFinger) {
    struct Case {
        const char* name;
        int button;
        const char* caption;
        const char* said;
    } cases[] = {
        {"home key of the left index", 79, "F", "F, left index finger"},
        {"the reach of the right index", 81, "H", "H, right index finger"},
        {"a number key", 52, "1", "1, left little finger"},
        {"a symbol of the right little finger", 86, "'", "', right little finger"},
        {"Enter", key::kEnterButton, "Enter", "Enter, right little finger"},
        {"left Shift", key::kLeftShiftButton, "Shift", "Shift, left little finger"},
        {"right Shift", key::kRightShiftButton, "Shift", "Shift, right little finger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole sentence is compared, so the comma and blank between caption and finger are
        // part of what must hold.
        EXPECT_EQ(ButtonWords(ShippedTables(), c.button, c.caption), c.said);
    }
}

// Here the code alone decides the words. A shifted character names the Shift of the other hand: F
// is typed by the left index finger, so the right Shift is named, and J the other way round. The
// word "capital" goes with letters; "!" needs a Shift too but is said without it.
TEST(KeyWords, ACharacterToTypeSaysItsFingerAndShift) {
    struct Case {
        const char* name;
        int code;
        const char* said;
    } cases[] = {
        {"a small letter", 'j', "j, right index finger"},
        {"a capital of the left hand takes the right Shift", 'F',
         "capital F, left index finger, with right Shift"},
        {"a capital of the right hand takes the left Shift", 'J',
         "capital J, right index finger, with left Shift"},
        {"a shifted symbol", '!', "!, left little finger, with right Shift"},
        {"the space bar", key::kSpace, "space bar, a thumb"},
        {"Enter", key::kEnter, "Enter, right little finger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodeWords(ShippedTables(), c.code), c.said);
    }
}

// The speech service names the character itself, so "a" is said as the letter and ";" by its
// name; the words around it carry the capital, the finger and the Shift.
TEST(KeyWords, ACharacterToSpeakLeavesTheCharacterToTheService) {
    struct Case {
        const char* name;
        int code;
        // The three parts are lead, character and rest. Space and Enter leave the character empty
        // and put their name into the rest, since they have no sign to pronounce. Code 0xA3
        // becomes the two UTF-8 bytes C2 A3 and has no finger words.
        SpokenKey said;
    } cases[] = {
        {"a small letter", 'a', {"", "a", "left little finger"}},
        {"a capital", 'F', {"capital", "F", "left index finger, with right Shift"}},
        {"a symbol", ';', {"", ";", "right little finger"}},
        {"a shifted symbol", '!', {"", "!", "left little finger, with right Shift"}},
        {"the space bar, in words", key::kSpace, {"", "", "space bar, a thumb"}},
        {"Enter, in words", key::kEnter, {"", "", "Enter, right little finger"}},
        {"a Latin-1 character, as UTF-8", 0xA3, {"", "\xC2\xA3", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpokenKey said = SpokenCodeWords(ShippedTables(), c.code);
        EXPECT_EQ(said.lead, c.said.lead);
        EXPECT_EQ(said.character, c.said.character);
        EXPECT_EQ(said.rest, c.said.rest);
    }
}

// Neither 0 nor 200 is the button of a key. The finger is then 0, meaning none, and the caption
// comes back without a trailing comma.
TEST(KeyWords, AButtonOffTheKeyboardSaysOnlyItsCaption) {
    EXPECT_EQ(FingerOfButton(ShippedTables(), 0), 0);
    EXPECT_EQ(ButtonWords(ShippedTables(), 200, "?"), "?");
}

}  // namespace
