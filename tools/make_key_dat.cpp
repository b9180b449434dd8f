// Writes data/key.dat, Plinkety's US QWERTY key layout, from the keyboard described below:
// which character lies where, which finger presses each key, which Shift key its shifted form
// needs, and the word lists of the Word Drill. Each block's fields stand on lines of their own
// so that a parent can read the file. Usage: make_key_dat <output file>
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Screen rows 1..4 from the top of the keyboard picture, plain and shifted.
const std::array<std::string, 5> kPlainRows{"", "1234567890-=", "qwertyuiop[]", "asdfghjkl;'",
                                            "zxcvbnm,./"};
const std::array<std::string, 5> kShiftedRows{"", "!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"",
                                              "ZXCVBNM<>?"};

// Lesson rows 1 Home, 2 Top, 3 Bottom, 4 Number, as screen rows.
constexpr std::array<int, 5> kScreenRowOfLessonRow{0, 3, 2, 4, 1};

// Touch typing by column, the same in every row: 1 left little, 2 left ring, 3 left middle,
// 4 left index, 5 right little, 6 right ring, 7 right middle, 8 right index.
int FingerOfPosition(int position) {
    constexpr std::array<int, 10> kFinger{1, 2, 3, 4, 4, 8, 8, 7, 6, 5};
    return position <= 10 ? kFinger[position - 1] : 5;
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

// Blocks 2 and 3: places 1..12 of each lesson row, Enter at place 12 of the Home row and the
// left Shift (0) at place 1 of the Bottom row.
std::string RowBlock(const std::array<std::string, 5>& rows) {
    std::string block;
    for (int lessonRow = 1; lessonRow <= 4; ++lessonRow) {
        const std::string& keys = rows[kScreenRowOfLessonRow[lessonRow]];
        std::vector<int> places;
        if (lessonRow == 3) places.push_back(0);
        for (unsigned char c : keys) places.push_back(c);
        if (lessonRow == 1) places.push_back(13);
        places.resize(12, 0);
        block += Line(places);
    }
    return block;
}

std::string FingerBlock() {
    std::string block;
    for (int finger = 1; finger <= 8; ++finger) {
        for (int lessonRow = 1; lessonRow <= 4; ++lessonRow) {
            const int screenRow = kScreenRowOfLessonRow[lessonRow];
            std::vector<int> plain, shifted;
            for (int p = 1; p <= static_cast<int>(kPlainRows[screenRow].size()); ++p) {
                if (FingerOfPosition(p) != finger) continue;
                plain.push_back(static_cast<unsigned char>(kPlainRows[screenRow][p - 1]));
                shifted.push_back(static_cast<unsigned char>(kShiftedRows[screenRow][p - 1]));
            }
            // The program sets these two itself; the file says the same.
            if (finger == 1 && lessonRow == 3) plain.push_back(-1), shifted.push_back(-1);
            if (finger == 5 && lessonRow == 1) plain.push_back(13), shifted.push_back(13);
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
std::string PlaceBlock() {
    std::array<std::array<int, 3>, 127> place{};
    for (int row = 1; row <= 4; ++row) {
        for (int p = 1; p <= static_cast<int>(kPlainRows[row].size()); ++p) {
            const bool leftHand = FingerOfPosition(p) <= 4;
            place[static_cast<unsigned char>(kPlainRows[row][p - 1])] = {row, p, 0};
            place[static_cast<unsigned char>(kShiftedRows[row][p - 1])] =
                leftHand ? std::array<int, 3>{row, -p, 0} : std::array<int, 3>{-row, p, 0};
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
    out << WordBlock() << RowBlock(kPlainRows) << RowBlock(kShiftedRows) << FingerBlock()
        << PlaceBlock() << kTrailer;
    out.close();
    if (!out) {
        std::cerr << "make_key_dat: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
