/*
 * Lays out one keyboard as constants that UkKeyboard() hands out by reference. Each row table
 * lists its keys from left to right with the plain character, the shifted one, the caption and the
 * finger. kUk then joins the four rows to their wide keys, Enter in the home row and the two
 * Shifts in the bottom row. The reference stays valid for the whole run.
 */
#include "tests/support/uk_keyboard.h"

namespace {

// Each hand counts from the little finger inward, so matching fingers of the two hands differ by
// 4.
constexpr int8_t kLeftLittle = 1, kLeftRing = 2, kLeftMiddle = 3, kLeftIndex = 4;
constexpr int8_t kRightLittle = 5, kRightRing = 6, kRightMiddle = 7, kRightIndex = 8;
constexpr bool kHome = true;

// Each index finger takes two keys in every row: here 4 and 5 for the left, 6 and 7 for the right.
constexpr CharacterKey kNumberRow[] = {
    {'1', '!', "1", kLeftLittle},  {'2', '"', "2", kLeftRing},    {'3', '#', "3", kLeftMiddle},
    {'4', '$', "4", kLeftIndex},   {'5', '%', "5", kLeftIndex},   {'6', '^', "6", kRightIndex},
    {'7', '&', "7", kRightIndex},  {'8', '*', "8", kRightMiddle}, {'9', '(', "9", kRightRing},
    {'0', ')', "0", kRightLittle}, {'-', '_', "-", kRightLittle}, {'=', '+', "=", kRightLittle},
};

constexpr CharacterKey kTopRow[] = {
    {'q', 'Q', "Q", kLeftLittle},  {'w', 'W', "W", kLeftRing},    {'e', 'E', "E", kLeftMiddle},
    {'r', 'R', "R", kLeftIndex},   {'t', 'T', "T", kLeftIndex},   {'y', 'Y', "Y", kRightIndex},
    {'u', 'U', "U", kRightIndex},  {'i', 'I', "I", kRightMiddle}, {'o', 'O', "O", kRightRing},
    {'p', 'P', "P", kRightLittle}, {'[', '{', "[", kRightLittle}, {']', '}', "]", kRightLittle},
};

// G, H and the apostrophe leave out the last field and so take its default.
constexpr CharacterKey kHomeRow[] = {
    {'a', 'A', "A", kLeftLittle, kHome}, {'s', 'S', "S", kLeftRing, kHome},
    {'d', 'D', "D", kLeftMiddle, kHome}, {'f', 'F', "F", kLeftIndex, kHome},
    {'g', 'G', "G", kLeftIndex},         {'h', 'H', "H", kRightIndex},
    {'j', 'J', "J", kRightIndex, kHome}, {'k', 'K', "K", kRightMiddle, kHome},
    {'l', 'L', "L", kRightRing, kHome},  {';', ':', ";", kRightLittle, kHome},
    {'\'', '@', "'", kRightLittle},
};

// With these 11 keys the four rows hold 46, giving 92 of the 94 codes from 33 to 126; the backtick
// and the tilde have no key.
constexpr CharacterKey kBottomRow[] = {
    {'\\', '|', "\\", kLeftLittle}, {'z', 'Z', "Z", kLeftLittle},  {'x', 'X', "X", kLeftRing},
    {'c', 'C', "C", kLeftMiddle},   {'v', 'V', "V", kLeftIndex},   {'b', 'B', "B", kLeftIndex},
    {'n', 'N', "N", kRightIndex},   {'m', 'M', "M", kRightIndex},  {',', '<', ",", kRightMiddle},
    {'.', '>', ".", kRightRing},    {'/', '?', "/", kRightLittle},
};

constexpr WideKey kEnter[] = {{WideKeyRole::kEnter, "Enter", 8160, 1215, kRightLittle}};
constexpr WideKey kLeftShift[] = {{WideKeyRole::kLeftShift, "Shift", 720, 495, kLeftLittle}};
constexpr WideKey kRightShift[] = {{WideKeyRole::kRightShift, "Shift", 7800, 1095, kRightLittle}};

constexpr KeyboardDescription kUk{
    "UK",
    {{
        {120, 960, kNumberRow, {}, {}},
        {720, 1200, kTopRow, {}, {}},
        {1320, 1560, kHomeRow, {}, kEnter},
        {1920, 1200, kBottomRow, kLeftShift, kRightShift},
    }},
    600,
    615,
    615,
    {2760, 2520, 4215, 615},
};

}  // namespace

const KeyboardDescription& UkKeyboard() {
    return kUk;
}
