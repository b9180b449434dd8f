#include "drills/finger_guidance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "keyboard/layout_loading.h"
#include "keyboard/onscreen_keyboard.h"

namespace {

constexpr int kFirstSlot = 1;
constexpr int kLastLoadedSlot = 3;  // only three slots are ever filled

// The set as the key table gives it, with the right little finger's shifted Home set leaving
// out its Enter, kept within the slots that are loaded, so that no step asks for a slot that
// holds nothing of this finger.
int KeyCountOfSet(const MainWindow& w) {
    int count = w.keys.fingerKeys(w.finger.fingerIndex, w.target.currentRow, 0);
    const bool shiftedRightLittleHome =
        w.target.shiftOffset == 4 && w.finger.fingerIndex == 5 && w.target.currentRow == 1;
    if (shiftedRightLittleHome) count -= 1;
    return std::clamp(count, kFirstSlot, kLastLoadedSlot);
}

void PrintPracticeText(MainWindow& w) {
    const std::string& finger = w.keys.fingerName(w.target.currentFinger);
    const std::string& hand = w.keys.handName(w.target.currentHand);
    w.picDisplay->Clear();
    w.picDisplay->Print("Use the " + finger + " finger of the");
    w.picDisplay->Print(hand + " hand.");
    w.picDisplay->Print("");
}

void PrintRowLessonText(MainWindow& w) {
    const std::string& finger = w.keys.fingerName(w.target.currentFinger);
    const std::string& hand = w.keys.handName(w.target.currentHand);
    const int count = w.finger.fingerKeyCount;
    std::string keysLine = "press " + std::to_string(count) + (count == 1 ? " key:" : " keys:");
    for (int slot = kFirstSlot; slot <= count; ++slot) {
        keysLine += " " + w.finger.keys.fingerKeyNames(slot);
    }
    w.picDisplay->Clear();
    w.picDisplay->Print("The " + finger + " finger of the ");
    w.picDisplay->Print(hand + " hand is used to ");
    w.picDisplay->Print(keysLine);
    // A small gap before the prompt sets the keys line apart from it.
    const int gap = static_cast<int>(std::lround(w.picDisplay->TextHeight("H") / 4.0));
    w.picDisplay->SetCurrentY(w.picDisplay->currentY() + gap);
}

}  // namespace

void ShowFingerKeys(MainWindow& w) {
    w.finger.fingerIndex =
        static_cast<int16_t>(4 * (w.target.currentHand - 1) + w.target.currentFinger);
    w.finger.fingerKeyCount = static_cast<int16_t>(KeyCountOfSet(w));
    for (int slot = kFirstSlot; slot <= kLastLoadedSlot; ++slot) LoadFingerKey(w, slot);

    if (w.modes.works(ActivityWork::kKeySteps)) {
        w.finger.fingerKeyCount = 1;  // practice asks for the first key of the set only
        PrintPracticeText(w);
    } else {
        PrintRowLessonText(w);
    }

    w.input.fingerKeyIndex = 1;
    w.input.pressCount = 0;
    w.input.expectedKey = w.finger.keys.fingerKeyCodes(1);
    HighlightKeyToType(w, w.input.expectedKey);
    w.picDisplay->PrintPiece("Press " + w.finger.keys.fingerKeyNames(1) + " three times: ");
}
