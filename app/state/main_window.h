// The main window frmType: every control of its layout and every variable the activities
// share, grouped by the subsystem that owns them. The operations live in their subsystems'
// files and take this window; nothing here acts.
//
// The road of a typed key: the window system delivers a key event to the focused control
// (picDisplay, picKeys, or the window itself when no control holds the focus); the control
// passes the character's code to HandleTypedKey (lessons/typing_input). The handler compares
// it with input.expectedKey, plays dingSound or uhohSound through the one door for sounds
// (app/operations/sounds, each behind a grown-up's switch), echoes the character
// into picDisplay, and lights the next key on the on-screen keyboard (keyboard/onscreen_keyboard)
// with the row arrow imgArrow beside its row. In the Timed Drill the keys go to txtTime and
// HandleTimedDrillKey instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/state/settings.h"
#include "drills/activities.h"
#include "keyboard/key_layout.h"
#include "platform/buttons.h"
#include "platform/check_box.h"
#include "platform/drawing_area.h"
#include "platform/frame.h"
#include "platform/group.h"
#include "platform/help_viewer.h"
#include "platform/surface.h"
#include "platform/table.h"
#include "platform/text_box.h"
#include "platform/vocabulary.h"
#include "platform/window.h"

struct AboutBox;
class ResultKeeper;

// The main window's outer size in twips, as its layout gives it.
inline constexpr int kMainWindowWidth = 9465;
inline constexpr int kMainWindowHeight = 6690;

// The activity last chosen, kept as its 16-bit menu index: 0 Learn Keyboard, 1 Keyboard
// Practice, 2 Character Drill, 3 Word Drill, 4 Timed Drill.
struct ModeState {
    int16_t mode = 0;
    Activity activity() const { return ActivityOfMode(mode); }
    const ActivityRow* row() const { return ActivityRowOf(mode); }  // nullptr: no such activity
    // What the row of the chosen activity says, for the steps that differ by activity.
    bool shownIn(ActivityFrame frame) const { return row() != nullptr && row()->frame == frame; }
    bool works(ActivityWork work) const { return row() != nullptr && row()->work == work; }
};

// Judging of typed keys.
struct InputState {
    int16_t typingEnabled = 0;   // 1: typed keys are judged
    int16_t expectedKey = 0;     // the one code the child must type next
    int16_t keyStepActive = 0;   // 1: the "three times" key steps run
    int16_t fingerKeyIndex = 0;  // the key of the current set being practised, from 1
    int16_t pressCount = 0;      // right presses of that key, 0..3
};

// The finger whose keys are asked for, in a row lesson or a practice target.
struct PracticeTarget {
    int16_t currentRow = 0;     // lesson row 1..4 (0: the Keyboard Layout lesson)
    int16_t currentHand = 0;    // 1 left, 2 right
    int16_t currentFinger = 0;  // 1 little .. 4 index
    int16_t shiftOffset = 0;    // 0 unshifted keys, 4 shifted keys
};

// The current finger's key set.
struct FingerGuidance {
    int16_t fingerIndex = 0;     // 4 * (hand - 1) + finger
    int16_t fingerKeyCount = 0;  // keys in the set
    FingerKeySlots keys;         // fingerKeyCodes, fingerKeyNames
};

// The drill line on the screen, and the row options it is drawn from.
struct DrillLine {
    platform::Table<int16_t, 41> drillKeys;  // codes in typing order, the last one 13
    platform::Table<int16_t, 41> drillRows;  // lesson row of each, 5 for a space
    int16_t drillLength = 0;                 // entries in use, the final Enter included
    int16_t drillPos = 0;                    // the next entry to type
    int16_t drillX = 0;                      // twips: the echo cell of the next character
    int16_t drillY = 0;
    std::int32_t startTick = 0;   // tick when the line or attempt began; then the elapsed ms
    int16_t checkedRowCount = 0;  // ticked row boxes
    // The options the line on the screen was made with, recorded with its result: a box
    // ticked while the line is typed changes the next line, not this one.
    std::array<int16_t, 4> madeWithRows{};
    int16_t madeWithShift = 0;
};

struct LessonState {
    int16_t lessonPage = 0;  // from 1; 0 only before a lesson's first page
    int16_t inLesson = 0;    // 1 while a lesson started by a cmdLearn button runs
};

struct TimedDrillState {
    int16_t timedRunning = 0;  // 1 while an attempt is timed
};

// The keys a screen reader was last told are the ones to press (0: none; the space bar as
// key::kSpace), so the next announcement can take that back.
struct AnnouncedKeys {
    int16_t key = 0;
    int16_t leftShift = 0;
    int16_t rightShift = 0;
};

struct StartupState {
    int16_t settingsLoading = 0;  // 1 while start-up ticks the option boxes
    bool loaded = false;          // InitMainWindow has run
    std::string dingSound;        // whole WAV files, empty when missing
    std::string uhohSound;
    std::string tadaSound;
};

struct MainWindow {
    // The on-screen keyboard is built for `keyboard`, which keys.keyboard then names.
    explicit MainWindow(ProgramSettings& settings, const KeyboardDescription& keyboard);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Owner of every control below: they are its Qt children.
    std::unique_ptr<platform::Window> frmType;

    // Directly in the window.
    platform::Frame* fraHelp = nullptr;
    platform::Frame* fraMenu = nullptr;
    platform::Frame* fraSpeed = nullptr;
    platform::Button* cmdOK = nullptr;
    platform::Button* cmdOKPractice = nullptr;
    platform::DrawingArea* picKeys = nullptr;
    platform::Frame* fraDrill = nullptr;
    platform::Frame* fraLearn = nullptr;
    platform::DrawingArea* picDisplay = nullptr;
    platform::TextBox* txtTime = nullptr;
    platform::Frame* fraTime = nullptr;
    platform::Group<platform::Label, 0, 1> lblNext;     // 0 "Previous", 1 "Next"
    platform::Group<platform::Button3D, 0, 1> cmdNext;  // 0 left arrow, 1 right arrow
    platform::Shape* shpLearn = nullptr;
    platform::Shape* shpMenu = nullptr;

    // fraHelp: the button strip of the menu screen.
    platform::Button* Command1 = nullptr;  // "Info?"
    platform::Button* cmdExit = nullptr;
    // cmdHelp(0) in fraHelp, (1) in fraDrill, (2) in fraLearn, (3) in fraTime.
    platform::Group<platform::Button3D, 0, 3> cmdHelp;

    // fraMenu, fraSpeed. cmdMenu(mode) for each activity row on the menu, 0 to 4 shipped.
    platform::Group<platform::Button, 0, kMostActivities - 1> cmdMenu;
    platform::Label* lblSpeed = nullptr;

    // fraDrill.
    platform::Group<platform::CheckBox, 0, 3> chkRow;
    platform::Line* Line1 = nullptr;
    platform::CheckBox* chkUC = nullptr;
    // cmdStop(0) in fraLearn, (1) in fraDrill, (2) in fraTime.
    platform::Group<platform::Button3D, 0, 2> cmdStop;

    // fraLearn.
    platform::Group<platform::Button, 0, 4> cmdLearn;

    // picDisplay.
    platform::Shape* shpChar = nullptr;

    // picKeys: the on-screen keyboard.
    // cmdKey(52) to cmdKey(99) on the US keyboard; a keyboard with more keys numbers on.
    platform::Group<platform::Button3D, kFirstKeyButton, kLastKeyButton> cmdKey;
    platform::Panel3D* pnlSpace = nullptr;
    platform::Image* imgArrow = nullptr;

    // Shared state, by owning subsystem.
    ProgramSettings& settings;  // app/startup (shared with the About box)
    StartupState startup;       // app/startup
    ModeState modes;            // app/mode_controller
    KeyTables keys;             // keyboard/key_layout
    InputState input;           // lessons/typing_input
    LessonState lesson;         // lessons/lessons
    PracticeTarget target;      // drills/drill_content, drills/finger_guidance
    FingerGuidance finger;      // drills/finger_guidance
    DrillLine drill;            // drills/drill_content
    TimedDrillState timed;      // drills/timed_drill
    AnnouncedKeys announced;    // keyboard/key_announcement

    AboutBox* about = nullptr;                         // shown again by Info?
    std::unique_ptr<platform::HelpViewer> helpViewer;  // built when Help is first asked for
    std::unique_ptr<ResultKeeper> results;  // the progress history, when the run keeps one
};
