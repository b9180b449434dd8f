#include "drills/activities.h"

#include <algorithm>

namespace {

DrillText CharacterLine(const LineRequest& request) {
    return MakeCharacterText(request.keys, request.options, request.chance);
}

DrillText WordLine(const LineRequest& request) {
    return MakeWordText(request.keys, request.options, request.chance);
}

using enum ActivityFrame;
using enum ActivityWork;
using enum ActivityRecord;

// The Choices menu, top to bottom; mode is the index of each button.
const std::vector<ActivityRow> kShippedRows = {
    {0, "Learn Keyboard", kLearn, "", kNone, nullptr, false, kKeysOnly, nullptr, {}},
    {1,
     "Keyboard Practice",
     kDrill,
     "Practice Drill",
     kKeySteps,
     nullptr,
     false,
     kKeysOnly,
     nullptr,
     {}},
    {2,
     "Character Drill",
     kDrill,
     "Character Drill",
     kDrillLines,
     CharacterLine,
     false,
     kLines,
     "Character Drill",
     {30, 100, 220}},  // blue
    {3,
     "Word Drill",
     kDrill,
     "Word Drill",
     kDrillLines,
     WordLine,
     true,
     kLines,
     "Word Drill",
     {20, 150, 60}},  // green
    {4,
     "Timed Drill",
     kTime,
     "",
     kTimedAttempt,
     nullptr,
     false,
     kAttempts,
     "Timed Drill",
     {150, 50, 170}},  // purple
};

std::vector<ActivityRow>& RowsInUse() {
    static std::vector<ActivityRow> rows = kShippedRows;
    return rows;
}

bool Fits(const ActivityRow& row) {
    return row.mode >= 0 && row.mode < kMostActivities;
}

}  // namespace

std::span<const ActivityRow> ActivityRows() {
    return RowsInUse();
}

const ActivityRow* ActivityRowOf(int mode) {
    for (const ActivityRow& row : RowsInUse()) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

bool TypesDrillLines(int mode) {
    const ActivityRow* row = ActivityRowOf(mode);
    return row != nullptr && row->work == kDrillLines && row->lineMaker != nullptr;
}

void UseActivityRows(std::vector<ActivityRow> rows) {
    std::erase_if(rows, [](const ActivityRow& row) { return !Fits(row); });
    if (rows.size() > static_cast<std::size_t>(kMostActivities)) rows.resize(kMostActivities);
    RowsInUse() = rows.empty() ? kShippedRows : std::move(rows);
}
