// The activities, one row each: the menu button, the frame and its caption, what the OK
// button starts and how a drill's lines are made, how its results are kept and the series
// they draw in the progress chart. The menu, the tab order, the mode controller, leaving an
// activity, the results the history is given and the progress report read these rows; a new
// activity is a row and its line maker. Plain C++: the frames are named here, not reached.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "drills/chance.h"
#include "drills/drill_lines.h"
#include "drills/trouble_keys.h"
#include "keyboard/key_layout.h"
#include "platform/vocabulary.h"

// The most rows the window makes room for: cmdMenu's indexes run 0 to kMostActivities - 1.
inline constexpr int kMostActivities = 8;

// Where an activity is shown; each frame carries its own Stop button.
enum class ActivityFrame : int8_t {
    kLearn,  // fraLearn with cmdStop(0): the lessons drive it
    kDrill,  // fraDrill with cmdStop(1): the row boxes, "Use Shift?", the OK button
    kTime,   // fraTime with cmdStop(2): the text box
};

// What the OK button starts.
enum class ActivityWork : int8_t {
    kNone,          // the lesson buttons take over
    kKeySteps,      // a practice target and its finger's keys, three presses each
    kDrillLines,    // a line from the row's line maker, judged key by key
    kTimedAttempt,  // the clock runs on whatever is typed into the text box
};

// What goes to the progress history, beyond the judged keys every activity hands on.
enum class ActivityRecord : int8_t {
    kKeysOnly,
    kLines,     // each finished line, with its presses
    kAttempts,  // each reported attempt, which judges no key
};

struct ChartColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct LineRequest {
    const KeyTables& keys;
    const RowOptions& options;
    Chance& chance;
    const KeyNeeds& needs;  // each key's need, for a line maker that weighs keys by it
};
using LineMaker = DrillText (*)(const LineRequest& request);

struct ActivityRow {
    int16_t mode = 0;                   // the menu index, and the history's activity column
    const char* menuCaption = nullptr;  // cmdMenu(mode)'s caption; nullptr: not on the menu
    ActivityFrame frame = ActivityFrame::kDrill;
    const char* drillCaption = "";  // fraDrill's caption while the row is chosen
    ActivityWork work = ActivityWork::kNone;
    LineMaker lineMaker = nullptr;  // for ActivityWork::kDrillLines
    bool weighsKeys = false;        // its line maker is handed each key's need (else all 0)
    bool closesNumberRow = false;   // its lines have no Number row: the box is closed
    ActivityRecord record = ActivityRecord::kKeysOnly;
    const char* seriesName = nullptr;  // the chart's and the PDF's series; nullptr: none
    bool seriesWhenEmpty = true;       // false: charted only once it has a result
    ChartColour seriesColour;
};

// The rows in the order of the Choices menu; the chart's series keep that order.
std::span<const ActivityRow> ActivityRows();
// The row of `mode`, or nullptr when no activity has that number.
const ActivityRow* ActivityRowOf(int mode);
// Whether `mode` shows a drill line and judges it key by key.
bool TypesDrillLines(int mode);
inline bool TypesDrillLines(Activity activity) {
    return TypesDrillLines(ModeOfActivity(activity));
}

// For tests that add a row: the program made after this call reads `rows` (the shipped
// rows and more, at most kMostActivities, each mode below kMostActivities); an empty list
// gives back the shipped rows.
void UseActivityRows(std::vector<ActivityRow> rows);
