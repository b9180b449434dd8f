/*
 * Holds the table of activities and answers lookups on it by mode. The shipped rows are a
 * constant; the lookups read a changeable copy of them, which UseActivityRows can replace as a
 * whole. The three line functions give the text makers one common signature by picking from the
 * request what each needs, so a row can store its maker as a plain function pointer.
 */
#include "drills/activities.h"

#include <algorithm>

namespace {

DrillText CharacterLine(const LineRequest& request) {
    return MakeCharacterText(request.keys, request.options, request.chance);
}

DrillText WordLine(const LineRequest& request) {
    return MakeWordText(request.keys, request.options, request.chance);
}

DrillText TroubleLine(const LineRequest& request) {
    return MakeTroubleText(request.keys, request.options, request.needs, request.chance);
}

using enum ActivityFrame;
using enum ActivityWork;
using enum ActivityRecord;

// The Choices menu, top to bottom (mode is the index of each button), then the activities
// started from elsewhere.
const std::vector<ActivityRow> kShippedRows = {
    {.mode = 0,
     .menuCaption = "Learn Keyboard",
     .frame = kLearn,
     .work = kNone,
     .seriesColour = {}},  // not charted
    {.mode = 1,
     .menuCaption = "Keyboard Practice",
     .frame = kDrill,
     .drillCaption = "Practice Drill",
     .work = kKeySteps,
     .seriesColour = {}},  // not charted
    {.mode = 2,
     .menuCaption = "Character Drill",
     .frame = kDrill,
     .drillCaption = "Character Drill",
     .work = kDrillLines,
     .lineMaker = CharacterLine,
     .record = kLines,
     .seriesName = "Character Drill",
     .seriesColour = {30, 100, 220}},  // blue
    {.mode = 3,
     .menuCaption = "Word Drill",
     .frame = kDrill,
     .drillCaption = "Word Drill",
     .work = kDrillLines,
     .lineMaker = WordLine,
     .closesNumberRow = true,  // the word lists have no Number row
     .record = kLines,
     .seriesName = "Word Drill",
     .seriesColour = {20, 150, 60}},  // green
    {.mode = 4,
     .menuCaption = "Timed Drill",
     .frame = kTime,
     .work = kTimedAttempt,
     .record = kAttempts,
     .seriesName = "Timed Drill",
     .seriesColour = {150, 50, 170}},  // purple
    {.mode = 5,                        // started by "Practise these keys" in the progress window
     .frame = kDrill,
     .drillCaption = "Trouble Keys",
     .work = kDrillLines,
     .lineMaker = TroubleLine,
     .weighsKeys = true,
     .record = kLines,
     .seriesName = "Trouble Keys",
     .seriesWhenEmpty = false,        // a child who never starts it sees the chart as before
     .seriesColour = {220, 110, 0}},  // orange
};

// The copy is made on the first call, so kShippedRows must be initialised by then. A replacement
// assigns to this same vector, which ends the life of spans and row pointers handed out earlier.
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

// The first match wins, so of two rows with the same mode the later one is never found here.
const ActivityRow* ActivityRowOf(int mode) {
    for (const ActivityRow& row : RowsInUse()) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

// The check of lineMaker lets MakeDrillLine call through the pointer without testing it again.
bool TypesDrillLines(int mode) {
    const ActivityRow* row = ActivityRowOf(mode);
    return row != nullptr && row->work == kDrillLines && row->lineMaker != nullptr;
}

void UseActivityRows(std::vector<ActivityRow> rows) {
    // Unfit rows go before the cap is applied, so they take no place: ten rows, two of them with
    // modes -1 and 8, leave eight and nothing is cut.
    std::erase_if(rows, [](const ActivityRow& row) { return !Fits(row); });
    if (rows.size() > static_cast<std::size_t>(kMostActivities)) rows.resize(kMostActivities);
    // A list whose rows were all dropped counts as empty too and brings the shipped rows back.
    RowsInUse() = rows.empty() ? kShippedRows : std::move(rows);
}
