// The words every part of the program shares: the five activities of the menu and the codes
// the key presses, the key tables and the typing judge use. Plain C++ with nothing but
// <cstdint> included, at the bottom of the include order, so any unit may include it, the
// platform layer and the rules units without Qt among them.
#pragma once

#include <cstdint>

// The activity chosen in the menu. ModeState::mode keeps it as the 16-bit menu index;
// ActivityOfMode and ModeOfActivity are the one conversion between the two. What each
// activity is and does is its row in drills/activities.h.
enum class Activity : int16_t {
    kLearnKeyboard = 0,
    kPractice = 1,
    kCharacterDrill = 2,
    kWordDrill = 3,
    kTimedDrill = 4,
    kTroubleKeys = 5,  // beyond the menu: started from the progress window
};

constexpr Activity ActivityOfMode(int16_t mode) {
    return static_cast<Activity>(mode);
}

constexpr int16_t ModeOfActivity(Activity activity) {
    return static_cast<int16_t>(activity);
}

namespace key {

// Codes in the key tables, the drill lines and the expected key.
inline constexpr int kNone = 0;        // an empty place of a row or a table
inline constexpr int kShiftSlot = -1;  // a Shift key in a finger's set
inline constexpr int kEnter = 13;
inline constexpr int kSpace = 32;

// The shipped keyboard's wide keys, by their cmdKey index, for checks from outside the program;
// the program itself asks its keyboard description (keyboard/keyboard_description.h).
inline constexpr int kEnterButton = 87;
inline constexpr int kLeftShiftButton = 88;
inline constexpr int kRightShiftButton = 99;

}  // namespace key
