#include "keyboard/onscreen_keyboard.h"

#include <cstdlib>

#include "app/operations/sounds.h"
#include "keyboard/key_announcement.h"
#include "platform/control.h"
#include "platform/message_box.h"

namespace {

constexpr double kLitCharacterPoints = 18;
constexpr double kNormalCharacterPoints = 14;
constexpr double kLitWidePoints = 16;  // Enter and the Shift keys
constexpr double kNormalWidePoints = 12;

constexpr int kHomeKeys[] = {'a', 's', 'd', 'f', 'j', 'k', 'l', ';'};

// One of the 45 characters of the keys or their 45 shifted forms. keyPlace also holds entries
// for characters the picture has no key for; those must never light anything.
bool IsPlacedCharacter(const KeyTables& keys, int code) {
    if (code < 33 || code > 126) return false;
    if (keys.shiftedChar.Lookup(code) != 0) return true;
    for (int plain = 33; plain <= 122; ++plain) {
        if (keys.shiftedChar(plain) == code) return true;
    }
    return false;
}

void SetKeyLook(MainWindow& w, int index, double points, platform::Colour colour) {
    if (auto* key = w.cmdKey(index)) key->SetCaptionLook(colour, points);
}

void SetWideKeyLook(MainWindow& w, int index, platform::Colour colour, double points) {
    if (auto* key = w.cmdKey(index)) key->SetCaptionLook(colour, points);
}

}  // namespace

void HighlightKey(MainWindow& w, int code) {
    if (!IsPlacedCharacter(w.keys, code)) return;
    const int row = w.keys.keyPlace(code, 1);
    const int place = w.keys.keyPlace(code, 2);
    SetKeyLook(w, w.keys.keyButton(std::abs(row), std::abs(place)), kLitCharacterPoints,
               platform::colours::kYellow);
    if (row < 0) HighlightLeftShift(w);
    if (place < 0) HighlightRightShift(w);
}

void UnhighlightKey(MainWindow& w, int code) {
    if (!IsPlacedCharacter(w.keys, code)) return;
    const int row = w.keys.keyPlace(code, 1);
    const int place = w.keys.keyPlace(code, 2);
    SetKeyLook(w, w.keys.keyButton(std::abs(row), std::abs(place)), kNormalCharacterPoints,
               platform::colours::kBlack);
    if (row < 0) UnhighlightLeftShift(w);
    if (place < 0) UnhighlightRightShift(w);
}

void HighlightEnter(MainWindow& w) {
    SetWideKeyLook(w, key::kEnterButton, platform::colours::kYellow, kLitWidePoints);
}
void UnhighlightEnter(MainWindow& w) {
    SetWideKeyLook(w, key::kEnterButton, platform::colours::kBlack, kNormalWidePoints);
}
void HighlightLeftShift(MainWindow& w) {
    SetWideKeyLook(w, key::kLeftShiftButton, platform::colours::kYellow, kLitWidePoints);
}
void UnhighlightLeftShift(MainWindow& w) {
    SetWideKeyLook(w, key::kLeftShiftButton, platform::colours::kBlack, kNormalWidePoints);
}
void HighlightRightShift(MainWindow& w) {
    SetWideKeyLook(w, key::kRightShiftButton, platform::colours::kYellow, kLitWidePoints);
}
void UnhighlightRightShift(MainWindow& w) {
    SetWideKeyLook(w, key::kRightShiftButton, platform::colours::kBlack, kNormalWidePoints);
}

void HighlightSpace(MainWindow& w) {
    if (w.pnlSpace) w.pnlSpace->SetBackColour(platform::colours::kYellow);
}
void UnhighlightSpace(MainWindow& w) {
    if (w.pnlSpace) w.pnlSpace->SetBackColour(platform::colours::kLightGrey);
}

void HighlightHomeKeys(MainWindow& w) {
    for (int code : kHomeKeys) HighlightKey(w, code);
}
void UnhighlightHomeKeys(MainWindow& w) {
    for (int code : kHomeKeys) UnhighlightKey(w, code);
}

void ResetKeyboard(MainWindow& w) {
    ForgetKeyToType(w);
    // Passes over Enter and the left Shift too; the steps below bring them back to their size.
    for (int index = 52; index <= 98; ++index) {
        SetKeyLook(w, index, kNormalCharacterPoints, platform::colours::kBlack);
    }
    UnhighlightSpace(w);
    UnhighlightEnter(w);
    UnhighlightLeftShift(w);
    UnhighlightRightShift(w);
}

void PointArrowAtRow(MainWindow& w, int lessonRow) {
    if (w.imgArrow) platform::SetTop(*w.imgArrow, w.keys.rowTop(lessonRow));
}

void ShowNextPrevious(MainWindow& w) {
    for (int index = 0; index <= 1; ++index) {
        if (auto* label = w.lblNext(index)) platform::Show(*label);
        if (auto* button = w.cmdNext(index)) platform::Show(*button);
    }
    if (auto* next = w.cmdNext(1)) platform::Focus(*next);
}

void HideNextPrevious(MainWindow& w) {
    for (int index = 0; index <= 1; ++index) {
        if (auto* label = w.lblNext(index)) platform::Hide(*label);
        if (auto* button = w.cmdNext(index)) platform::Hide(*button);
    }
}

void OnScreenKeyClicked(MainWindow& w, int) {
    if (w.input.typingEnabled != 1) return;
    PlayWrongSound(w, SoundWait::kUntilEnd);
    platform::ShowMessage(w.frmType.get(), "Use your keyboard, not this one!", "Try Again!");
    // Back to where this activity's typing is received, so the child can go straight on.
    const bool timedDrillTyping = w.modes.activity() == Activity::kTimedDrill &&
                                  w.txtTime != nullptr && platform::IsShown(*w.txtTime);
    if (timedDrillTyping) {
        platform::Focus(*w.txtTime);
    } else if (w.picDisplay) {
        platform::Focus(*w.picDisplay);
    }
}

void HighlightKeyToType(MainWindow& w, int code) {
    AnnounceKeyToType(w, code);
    if (code == key::kSpace) {
        HighlightSpace(w);
    } else if (code == key::kEnter) {
        HighlightEnter(w);
    } else {
        HighlightKey(w, code);
    }
}

void UnhighlightKeyToType(MainWindow& w, int code) {
    if (code == key::kSpace) {
        UnhighlightSpace(w);
    } else if (code == key::kEnter) {
        UnhighlightEnter(w);
    } else {
        UnhighlightKey(w, code);
    }
}
