// Writes data/key.dat, Plinkety's US QWERTY key layout, from the program's description of
// that keyboard (keyboard/us_keyboard.h): which character lies where, which finger presses
// each key, which Shift key its shifted form needs; and the word lists of the Word Drill. Each
// block's fields stand on lines of their own so that a parent can read the file.
// Usage: make_key_dat <output file>
#include <array>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "keyboard/us_keyboard.h"

namespace {

// Lesson rows 1 Home, 2 Top, 3 Bottom, 4 Number, as screen rows.
constexpr std::array<int, 5> kScreenRowOfLessonRow{0, 3, 2, 4, 1};

const KeyRow& ScreenRow(const KeyboardDescription& keyboard, int screenRow) {
    return keyboard.rows[static_cast<std::size_t>(screenRow - 1)];
}

const std::vector<std::vector<std::string>> kWords{
    {"dad",   "glass", "salad", "flask",   "add",   "all",    "ask",   "fall", "hall",  "lad",
     "sad",   "has",   "gas",   "flag",    "flags", "dash",   "shall", "half", "glad",  "flash",
     "salsa", "lass",  "alas",  "alfalfa", "falls", "salads", "asks",  "dads", "halls", "lads"},
    {"pretty", "water", "tree",   "try",        "type",  "rope",  "ripe", "pie",
     "wipe",   "write", "tower",  "power",      "quiet", "you",   "your", "toy",
     "top",    "pot",   "tip",    "pet",        "wet",   "yet",   "pour", "tire",
     "quite",  "puppy", "poetry", "typewriter", "trout", "report"},
    {"box",    "zebra", "moon",   "cab",   "van",   "man",    "cabin",  "bench", "comb",   "zoom",
     "buzz",   "mix",   "fox",    "cave",  "camel", "banana", "number", "bunny", "candy",  "music",
     "magnet", "lemon", "cannon", "bacon", "mice",  "vine",   "cub",    "maze",  "bubble", "climb"},
};

std::string Line(const std::vector<int>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i)
        line += (i ? "," : "") + std::to_string(values[i]);
    return line + "\r\n";
}

std::string WordBlock() {
    std::string block;
    for (const auto& row : kWords) {
        for (std::size_t i = 0; i < row.size(); ++i) block += (i ? "," : "") + row[i];
        block += "\r\n";
    }
    return block;
}

// Blocks 2 and 3: places 1..12 of each lesson row from the left, the left Shift (0) and
// Enter (13) in their places and no place for the right Shift.
std::string RowBlock(const KeyboardDescription& keyboard, bool shifted) {
    std::string block;
    for (int lessonRow = 1; lessonRow <= 4; ++lessonRow) {
        const KeyRow& row = ScreenRow(keyboard, kScreenRowOfLessonRow[lessonRow]);
        std::vector<int> places;
        for (const WideKey& wide : row.before)
            if (wide.role == WideKeyRole::kLeftShift) places.push_back(0);
        for (const CharacterKey& key : row.keys)
            places.push_back(shifted ? key.shifted : key.plain);
        for (const WideKey& wide : row.after)
            if (wide.role == WideKeyRole::kEnter) places.push_back(13);
        places.resize(12, 0);
        block += Line(places);
    }
    return block;
}

// The wide keys a finger presses in a row, as the lessons teach them: the left Shift (-1) and
// Enter (13); the program sets these two itself, and the file says the same.
void AddWideKeys(const std::span<const WideKey> keys, int finger, std::vector<int>& plain,
                 std::vector<int>& shifted) {
    for (const WideKey& wide : keys) {
        if (wide.finger != finger) continue;
        if (wide.role == WideKeyRole::kLeftShift) plain.push_back(-1), shifted.push_back(-1);
        if (wide.role == WideKeyRole::kEnter) plain.push_back(13), shifted.push_back(13);
    }
}

std::string FingerBlock(const KeyboardDescription& keyboard) {
    std::string block;
    for (int finger = 1; finger <= 8; ++finger) {
        for (int lessonRow = 1; lessonRow <= 4; ++lessonRow) {
            const KeyRow& row = ScreenRow(keyboard, kScreenRowOfLessonRow[lessonRow]);
            std::vector<int> plain, shifted;
            for (const CharacterKey& key : row.keys) {
                if (key.finger != finger) continue;
                plain.push_back(key.plain);
                shifted.push_back(key.shifted);
            }
            AddWideKeys(row.before, finger, plain, shifted);
            AddWideKeys(row.after, finger, plain, shifted);
            std::vector<int> slots{static_cast<int>(plain.size())};
            plain.resize(4, 0);
            shifted.resize(4, 0);
            slots.insert(slots.end(), plain.begin(), plain.end());
            slots.insert(slots.end(), shifted.begin(), shifted.end());
            block += Line(slots);
        }
    }
    return block;
}

// Block 5: screen row, position and an unused 0 for every code from 33 to 126. A shifted
// character takes the Shift key of the other hand: the left Shift (row negative) for keys of
// the right hand, the right Shift (position negative) for keys of the left hand.
std::string PlaceBlock(const KeyboardDescription& keyboard) {
    std::array<std::array<int, 3>, 127> place{};
    for (int screenRow = 1; screenRow <= 4; ++screenRow) {
        int p = 0;
        for (const CharacterKey& key : ScreenRow(keyboard, screenRow).keys) {
            ++p;
            const bool leftHand = HandOfFinger(key.finger) == 1;
            place[static_cast<std::size_t>(key.plain)] = {screenRow, p, 0};
            place[static_cast<std::size_t>(key.shifted)] =
                leftHand ? std::array<int, 3>{screenRow, -p, 0}
                         : std::array<int, 3>{-screenRow, p, 0};
        }
    }
    std::string block;
    for (int code = 33; code <= 126; ++code)
        block += Line({place[code][0], place[code][1], place[code][2]});
    return block;
}

const char* const kTrailer =
    "Plinkety's US keyboard. Lines 1-3: the words of the Word Drill for the home, top and "
    "bottom rows. Lines 4-7: the keys of the home, top, bottom and number rows from the left; "
    "lines 8-11: the same keys with Shift. Lines 12-43: for each finger (left little, ring, "
    "middle, index, then right little, ring, middle, index) and each of those four rows, how "
    "many keys it presses, their characters, then the same with Shift. Lines 44-137: for each "
    "character from ! to ~, its keyboard row and place from the top left, and 0; a minus sign "
    "shows which Shift key it needs. Nothing after the last of these numbers is read.\r\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_key_dat <output file>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const KeyboardDescription& keyboard = UsKeyboard();
    out << WordBlock() << RowBlock(keyboard, false) << RowBlock(keyboard, true)
        << FingerBlock(keyboard) << PlaceBlock(keyboard) << kTrailer;
    out.close();
    if (!out) {
        std::cerr << "make_key_dat: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
