// The judging of one typed key and what it moves on. This file decides; the on-screen keyboard,
// the finger guidance, the practice targets and the speed report are other subsystems' work.
// Nothing here reads a file or builds a long text: a key press costs one sound, one small
// print and the few buttons that change.
#include "lessons/typing_input.h"

#include <string>

#include "app/operations/mode_controller.h"
#include "app/operations/results.h"
#include "app/operations/sounds.h"
#include "drills/drill_content.h"
#include "drills/finger_guidance.h"
#include "drills/speed.h"
#include "drills/timed_drill.h"
#include "keyboard/onscreen_keyboard.h"
#include "keyboard/spoken_keys.h"
#include "platform/control.h"
#include "platform/paint_batch.h"
#include "platform/pause.h"
#include "platform/ticks.h"

namespace {

constexpr int kPressesPerKey = 3;
constexpr float kPauseAfterStep = 0.5f;

// A printed carriage return would be invisible or break the line; the pilcrow is in the
// Latin-1 range of every fixed-pitch face the display uses, so it stays one cell wide.
constexpr const char* kEnterMark = "\u00B6";

// The visible form of a typed code: at most a few UTF-8 bytes, so it fits a string's own
// buffer and building it allocates nothing. Control codes other than Enter show nothing.
std::string EchoOf(int code) {
    if (code == key::kEnter) return kEnterMark;
    if (code < key::kSpace || (code >= 127 && code < 160) || code > 255) return {};
    if (code < 128) return std::string(1, static_cast<char>(code));
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

void EchoKeyStepPress(MainWindow& w) {
    const int typed = w.finger.keys.fingerKeyCodes(w.input.fingerKeyIndex);
    w.picDisplay->PrintPiece(' ' + EchoOf(typed));
    w.picDisplay->Refresh();
    ++w.input.pressCount;
}

// The echo goes into the cell shpChar framed; the frame moves on to the next cell first.
void EchoDrillCharacter(MainWindow& w) {
    UnhighlightKeyToType(w, w.input.expectedKey);
    w.drill.drillX += w.picDisplay->TextWidth("0");
    platform::SetLeft(*w.shpChar, w.drill.drillX);
    w.picDisplay->PrintPiece(EchoOf(w.input.expectedKey));
    w.picDisplay->Refresh();
    ++w.drill.drillPos;
}

void AnswerRightKey(MainWindow& w) {
    PlayKeySound(w);
    if (w.input.keyStepActive == 1) EchoKeyStepPress(w);
    if (TypesDrillLines(w.modes.activity())) EchoDrillCharacter(w);
}

void ShowShiftMessage(MainWindow& w) {
    const bool leftHand = w.target.currentHand == 1;
    const std::string side = leftHand ? "right " : "left ";
    auto& display = *w.picDisplay;
    display.Clear();
    display.Print("Now try using the Shift key.");
    display.Print("When typing with the " + w.keys.handName(w.target.currentHand));
    display.Print("hand, hold the Shift key on");
    display.Print("the " + side + "side of the");
    display.Print("bottom row with the little");
    display.Print("finger of the " + side + "hand.");
    if (leftHand) {
        HighlightRightShift(w);
    } else {
        HighlightLeftShift(w);
    }
    display.Refresh();
    platform::Show(*w.cmdOKPractice);
    platform::Focus(*w.cmdOKPractice);
}

// Left hand unshifted, its Shift message, left hand shifted, then the right hand the same
// way; after the right hand's shifted keys the lesson is over.
void AdvanceRowLesson(MainWindow& w) {
    auto& target = w.target;
    if (++target.currentFinger <= 4) {
        ShowFingerKeys(w);
        return;
    }
    target.currentFinger = 1;
    target.shiftOffset += 4;
    if (target.shiftOffset == 4) {
        ShowShiftMessage(w);
        return;
    }
    target.shiftOffset = 0;
    if (++target.currentHand > 2) {
        w.input.typingEnabled = 0;
        w.input.keyStepActive = 0;
        StopActivity(w);
        return;
    }
    ShowFingerKeys(w);
}

bool SetHasAnotherKey(const MainWindow& w) {
    const int index = w.input.fingerKeyIndex;
    return index <= w.finger.fingerKeyCount &&
           w.finger.keys.fingerKeyCodes(index) != key::kShiftSlot;
}

void PromptNextKeyOfSet(MainWindow& w) {
    const int index = w.input.fingerKeyIndex;
    w.picDisplay->Print("");
    w.picDisplay->PrintPiece("Press " + w.finger.keys.fingerKeyNames(index) + " three times: ");
    w.input.expectedKey = w.finger.keys.fingerKeyCodes(index);
    HighlightKeyToType(w, w.input.expectedKey);
}

void CompleteKeyStep(MainWindow& w) {
    w.picDisplay->Refresh();  // the window paints nothing during the pause
    Pause(kPauseAfterStep);
    UnhighlightKeyToType(w, w.input.expectedKey);
    w.input.pressCount = 0;
    ++w.input.fingerKeyIndex;
    if (SetHasAnotherKey(w)) {
        PromptNextKeyOfSet(w);
    } else if (w.modes.shownIn(ActivityFrame::kLearn)) {
        AdvanceRowLesson(w);
    } else if (w.modes.works(ActivityWork::kKeySteps)) {
        PickPracticeTarget(w);
        ShowFingerKeys(w);
    }
    NoteStepEnded(w);
}

void ArmNextDrillKey(MainWindow& w) {
    const int pos = w.drill.drillPos;
    w.input.expectedKey = w.drill.drillKeys(pos);
    PointArrowAtRow(w, w.drill.drillRows(pos));
    platform::Show(*w.imgArrow);
    HighlightKeyToType(w, w.input.expectedKey);
    w.picDisplay->SetCurrentX(w.drill.drillX);
}

void FinishDrillLine(MainWindow& w) {
    w.drill.startTick =
        ElapsedAfterAllowance(platform::TickCount(), static_cast<std::uint32_t>(w.drill.startTick));
    w.input.typingEnabled = 0;
    platform::Hide(*w.shpChar);
    platform::Hide(*w.imgArrow);
    UnhighlightEnter(w);
    // Kept before it is shown: a kill during the fanfare must not lose a speed the child saw.
    NoteDrillLineFinished(w);
    w.picDisplay->Refresh();
    ShowResult(w, w.drill.drillPos - 1);
    PlayFanfare(w);
}

}  // namespace

void HandleTypedKey(MainWindow& w, int code) {
    if (w.input.typingEnabled != 1) return;
    // A Shift message waits for its OK; the finished set's last key is still the expected one,
    // and typing it again (after a click put the focus back on the display) would skip a stage
    // with the message and its button still on the screen.
    if (platform::IsShown(*w.cmdOKPractice)) return;
    NoteJudgedKey(w, code);
    // The key's changes painted in one pass, unless a pause or the fanfare comes first.
    platform::PaintBatch paints;
    if (code == w.input.expectedKey) {
        AnswerRightKey(w);
    } else {
        PlayWrongSound(w, SoundWait::kNone);
        SayAgainAfterWrongKey(w);
    }
    if (w.input.keyStepActive == 1 && w.input.pressCount == kPressesPerKey) {
        paints.End();
        CompleteKeyStep(w);
    }
    if (!TypesDrillLines(w.modes.activity())) return;
    if (w.drill.drillPos == w.drill.drillLength) {
        paints.End();
        FinishDrillLine(w);
    } else {
        ArmNextDrillKey(w);
    }
}

void HandleTimedDrillKey(MainWindow& w, int& code) {
    if (w.input.typingEnabled != 1) {
        code = 0;
        return;
    }
    if (code == key::kEnter) StopActivity(w);
}
