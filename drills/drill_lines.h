// The text of a drill line, built from the key tables and the row options with the chance it
// is handed (the program's one generator, or a test's own): 21 random characters of the ticked rows
// with one to six spaces among them, or three random words of the ticked rows. Plain C++: it shows
// nothing and touches no control; the caller passes the ticked boxes in and shows the line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drills/chance.h"
#include "keyboard/key_layout.h"
#include "platform/table.h"

inline constexpr int kCharacterLineLength = 21;
inline constexpr int kMaxLineCharacters = 40;  // drillKeys holds 41, the final Enter included

// What the row boxes and "Use Shift?" say at the moment of the draw.
struct RowOptions {
    std::array<bool, 4> ticked{};  // chkRow(0..3): Home, Top, Bottom, Number
    int checkedRowCount = 0;
    bool useShift = false;
};

// A line before its Enter is appended.
struct DrillText {
    std::string text;
    platform::Table<int16_t, 41> keys;  // codes in typing order
    platform::Table<int16_t, 41> rows;  // lesson row of each, 5 for a space
    int length = 0;
    int lastRow = 0;  // the row drawn last, which becomes currentRow
};

// The k-th ticked row for k a whole number from 1 to checkedRowCount; the Home row when
// there is no such row, so that a settings file with every row off still gives a row.
int DrawTickedRow(const RowOptions& options, Chance& chance);

DrillText MakeCharacterText(const KeyTables& keys, const RowOptions& options, Chance& chance);
DrillText MakeWordText(const KeyTables& keys, const RowOptions& options, Chance& chance);

// The lesson row of a character's key by keyPlace; the Home row when it has no usable entry.
int RowOfCharacter(const KeyTables& keys, int code);
