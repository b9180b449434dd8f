/*
 * Loads key layout files against keyboard descriptions and checks that the two agree, for a US and
 * a UK-shaped keyboard. Load turns the text of a file into KeyTables bound to one description, and
 * the tests then compare the tables, the buttons worked out from the description and the wording
 * of refusals. WithField makes a variant of a good file with a single change, so a refusal can be
 * traced to that field. The last test needs no file: it builds small broken descriptions by hand
 * and expects the matching problem text.
 */
#include "keyboard/keyboard_description.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "keyboard/key_layout.h"
#include "keyboard/us_keyboard.h"
#include "platform/fields.h"
#include "platform/vocabulary.h"
#include "tests/support/program_folder.h"
#include "tests/support/uk_keyboard.h"

namespace {

struct Keyboard {
    const char* name;
    // A reference, not a copy: the description has to outlive the entry.
    const KeyboardDescription& keyboard;
    // The text itself rather than a path, since Load parses it straight from a string stream.
    std::string keyFile;  // the key layout file written for it
};

std::vector<Keyboard> Keyboards() {
    return {{"US", UsKeyboard(), ShippedFile("key.dat")},
            {"UK", UkKeyboard(), FixtureFile("uk_key.dat")}};
}

struct Loaded {
    bool ok = false;
    std::string problem;
    // Keeps a pointer to the description given to Load, so that description must live as long as
    // this result.
    KeyTables tables;
};

Loaded Load(const std::string& text, const KeyboardDescription& keyboard) {
    Loaded loaded;
    // Set before reading, because ReadKeyLayout judges rows, places and characters by this
    // keyboard.
    loaded.tables.keyboard = &keyboard;
    std::istringstream in(text);
    loaded.ok = ReadKeyLayout(in, loaded.tables, loaded.problem);
    // Runs even when the file was refused, so a test that looks into the tables asserts ok first.
    BuildFixedTables(loaded.tables);
    return loaded;
}

// A key file with one field (counted from 1) changed.
std::string WithField(const std::string& text, int number, const std::string& value) {
    std::istringstream in(text);
    platform::FieldReader reader(in);
    std::string joined, field;
    // With number 2 and value "x", the fields a, b, c come back as "a,x,c". Reading stops at the
    // field limit or at the first failed read, so a short text stays short.
    for (int i = 1; i <= kKeyLayoutFields && reader.ReadText(field); ++i)
        joined += (i > 1 ? "," : "") + (i == number ? value : field);
    return joined;
}

}  // namespace

TEST(KeyboardDescription, EachKeepsItsOwnRulesAndReadsItsKeyFile) {
    for (const Keyboard& k : Keyboards()) {
        SCOPED_TRACE(k.name);
        // An empty string is how DescriptionProblem reports that it found nothing wrong.
        EXPECT_EQ(DescriptionProblem(k.keyboard), "");
        const Loaded loaded = Load(k.keyFile, k.keyboard);
        EXPECT_TRUE(loaded.ok) << loaded.problem;
    }
}

// The lessons name a finger for every key key.dat gives it: the description must agree, or
// the on-screen names of the fingers would contradict what the lessons teach.
TEST(KeyboardDescription, FingersAgreeWithTheFingerKeysOfItsFile) {
    for (const Keyboard& k : Keyboards()) {
        SCOPED_TRACE(k.name);
        const Loaded loaded = Load(k.keyFile, k.keyboard);
        ASSERT_TRUE(loaded.ok) << loaded.problem;
        for (int finger = 1; finger <= 8; ++finger) {
            for (int row = 1; row <= 4; ++row) {
                // Slots are looked at from 1 up to kFingerKeySlots - 1; slot 0 is left out.
                for (int slot = 1; slot < kFingerKeySlots; ++slot) {
                    const int code = loaded.tables.fingerKeys(finger, row, slot);
                    // These values stand for no character key, so there is no finger in the
                    // description to compare with.
                    if (code == key::kNone || code == key::kEnter || code == key::kShiftSlot)
                        continue;
                    SCOPED_TRACE(std::string(1, static_cast<char>(code)));
                    const CharacterKey* typing = KeyTyping(k.keyboard, code);
                    // Fatal rather than an expectation, because the next line follows the pointer.
                    ASSERT_NE(typing, nullptr);
                    EXPECT_EQ(typing->finger, finger);
                }
            }
        }
    }
}

TEST(KeyboardDescription, TheUsButtonsAreTheOnesTheVocabularyNames) {
    const KeyboardDescription& us = UsKeyboard();
    const std::vector<KeyButton> buttons = KeyButtons(us);
    // Four rows of twelve: 12 number keys, 12 top keys, 11 home keys with Enter, and 10 bottom
    // keys between two Shifts. Numbered from 52 without gaps, the last is 52 + 47 = 99.
    ASSERT_EQ(buttons.size(), 48u);
    EXPECT_EQ(buttons.front().index, 52);
    EXPECT_EQ(buttons.back().index, 99);
    EXPECT_EQ(WideKeyButton(us, WideKeyRole::kEnter), key::kEnterButton);
    EXPECT_EQ(WideKeyButton(us, WideKeyRole::kLeftShift), key::kLeftShiftButton);
    EXPECT_EQ(WideKeyButton(us, WideKeyRole::kRightShift), key::kRightShiftButton);
    std::string captions;
    for (const KeyButton& button : buttons) captions += button.caption;
    // The joined captions also fix the order of the list: row by row downwards, left to right,
    // with Enter closing the third row and a Shift at each end of the fourth.
    EXPECT_EQ(captions, "1234567890-=QWERTYUIOP[]ASDFGHJKL;'EnterShiftZXCVBNM,./Shift");
    std::string home;
    for (const int code : HomeKeys(us)) home += static_cast<char>(code);
    EXPECT_EQ(home, "asdfjkl;");
}

TEST(KeyboardDescription, TheUkKeyboardHasItsOwnShiftPairsAndOneMoreKey) {
    const KeyboardDescription& uk = UkKeyboard();
    const std::vector<KeyButton> buttons = KeyButtons(uk);
    ASSERT_EQ(buttons.size(), 49u);
    // Row 4, place 1 is the key beside the left Shift. Places count character keys only, so the
    // Shift, button 88, has none.
    EXPECT_EQ(KeyButtonAt(uk, 4, 1), 89);
    // Button numbers run on from kFirstKeyButton, so subtracting it gives the position in the
    // list: 89 - 52 = 37.
    EXPECT_STREQ(buttons[89 - kFirstKeyButton].caption, "\\");
    EXPECT_EQ(KeyButtonAt(uk, 4, 2), 90);
    // The row has eleven character keys, so place 12 does not exist and the answer is 0.
    EXPECT_EQ(KeyButtonAt(uk, 4, 12), 0);
    EXPECT_EQ(WideKeyButton(uk, WideKeyRole::kRightShift), 100);

    const Loaded loaded = Load(FixtureFile("uk_key.dat"), uk);
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    EXPECT_EQ(loaded.tables.shiftedChar('2'), '"');
    EXPECT_EQ(loaded.tables.shiftedChar('\''), '@');
    EXPECT_EQ(loaded.tables.shiftedChar('\\'), '|');
    EXPECT_EQ(loaded.tables.keyButton(4, 11), 99);
    EXPECT_EQ(KindOf(uk, '"'), CharacterKind::kShifted);
    // The US description has no backslash key at all, which the refusal tests below depend on.
    EXPECT_EQ(KindOf(UsKeyboard(), '\\'), CharacterKind::kNone);
}

// Each file read against the other keyboard: the checks ask the description, not a US table.
TEST(KeyboardDescription, AKeyFileIsRefusedOnAKeyboardItDoesNotFit) {
    // The extra key pushes the slash to place 11 of the UK bottom row, one more than the US row
    // has.
    const Loaded ukOnUs = Load(FixtureFile("uk_key.dat"), UsKeyboard());
    EXPECT_FALSE(ukOnUs.ok);
    EXPECT_EQ(ukOnUs.problem,
              "is damaged: field 518 gives \"/\" the place 11 in keyboard row 4, but that row has "
              "places 1 to 10");
    // The US file gives the backslash row 0, having no key for it; on the UK keyboard that
    // character needs a real row.
    const Loaded usOnUk = Load(ShippedFile("key.dat"), UkKeyboard());
    EXPECT_FALSE(usOnUk.ok);
    EXPECT_EQ(usOnUk.problem,
              "is damaged: field 652 gives \"\\\" the keyboard row 0, but the rows are 1 to 4");
}

// The typable-codes check asks the keyboard the file is read against: the same change to each
// keyboard's own file passes where that keyboard has the character and fails where it has not.
TEST(KeyboardDescription, WhatIsTypableIsWhatTheKeyboardTypes) {
    const int shiftedSlot = kFingerKeysFirstField + 5;  // finger 1, Home row, slot 5
    struct Case {
        const char* name;
        int field;
        std::string value;
        // Whether each keyboard's own file should still be accepted after the change.
        bool onUs, onUk;
        std::string problem;  // when refused
    } cases[] = {
        {"a word with the backslash", 35, "to\\p", false, true,
         "is damaged: field 35 (word 5 of the top row) holds \"\\\", which no key of the keyboard "
         "types"},
        {"the bar in a shifted slot", shiftedSlot, "124", false, true,
         "is damaged: field " + std::to_string(shiftedSlot) +
             " is 124, not 0, 13, -1 or the shifted character of a key"},
        {"a word with the backquote", 35, "to`p", false, false,
         "is damaged: field 35 (word 5 of the top row) holds \"`\", which no key of the keyboard "
         "types"},
        {"the at sign in a row", kRowKeysFirstField, "64", false, false,
         "is damaged: field 91 is 64, not 0 or the unshifted character of a key"},
    };
    // The at sign is refused on both keyboards although both can type it, since a row field takes
    // unshifted characters only.
    for (const Case& c : cases) {
        for (const Keyboard& k : Keyboards()) {
            SCOPED_TRACE(std::string(c.name) + " on " + k.name);
            // The name picks the expectation: anything but "US" is judged by onUk, so a third
            // keyboard would need a column of its own.
            const bool typable = std::string(k.name) == "US" ? c.onUs : c.onUk;
            const Loaded loaded = Load(WithField(k.keyFile, c.field, c.value), k.keyboard);
            EXPECT_EQ(loaded.ok, typable) << loaded.problem;
            if (!typable) {
                EXPECT_EQ(loaded.problem, c.problem);
            }
        }
    }
}

TEST(KeyboardDescription, ItsOwnCheckFindsABrokenDescription) {
    // Both keys claim 'A' as their shifted character. The problem is reported on the second of
    // them, "S".
    const CharacterKey twice[] = {{'a', 'A', "A", 1}, {'s', 'A', "S", 2}};
    const CharacterKey noFinger[] = {{'a', 'A', "A", 0}};
    const CharacterKey one[] = {{'q', 'Q', "Q", 1}};
    const WideKey enter[] = {{WideKeyRole::kEnter, "Enter", 0, 10, 5}};
    const WideKey shifts[] = {{WideKeyRole::kLeftShift, "Shift", 0, 10, 1},
                              {WideKeyRole::kRightShift, "Shift", 0, 10, 5}};
    // Wide keys are optional on either side of the character keys, and row({}) makes a row with no
    // keys.
    const auto row = [](std::span<const CharacterKey> keys, std::span<const WideKey> before = {},
                        std::span<const WideKey> after = {}) {
        return KeyRow{0, 0, keys, before, after};
    };
    const auto keyboard = [](KeyRow number, KeyRow top, KeyRow home, KeyRow bottom) {
        return KeyboardDescription{"", {{number, top, home, bottom}}, 600, 615, 615, {}};
    };
    // Some cases break more than one rule, and the text expected is that of the first problem met.
    // With noFinger in row 1 and nothing in row 2, the missing finger is reported and not the
    // empty row.
    struct Case {
        const char* name;
        KeyboardDescription keyboard;
        std::string problem;
    } cases[] = {
        {"a character on two keys",
         keyboard(row(twice), row(one), row(one, {}, enter), row(one, shifts)),
         "screen row 1, key \"S\" types a character another key types"},
        {"no finger", keyboard(row(noFinger), row({}), row({}), row({})),
         "screen row 1, key \"A\" has no finger 1..8"},
        {"an empty row", keyboard(row(one), row({}), row({}), row({})),
         "screen row 2 holds 1 to 12 keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescriptionProblem(c.keyboard), c.problem);
    }
}
