/*
 * Lights and dims the keys of the on-screen keyboard, and handles clicks on them. Each public
 * highlight call passes one of two fixed looks to a shared Show function, so lighting and dimming
 * take the same path and touch the same buttons. A character goes through keyPlace to a screen row
 * and position, then through keyButton to the button, and the signs in keyPlace add a Shift key.
 * The key tables must therefore be loaded before a character can be lit.
 */
#include "keyboard/onscreen_keyboard.h"

#include <cstdlib>

#include "app/operations/sounds.h"
#include "keyboard/clearer_keys.h"
#include "keyboard/key_announcement.h"
#include "platform/control.h"
#include "platform/message_box.h"

namespace {

// A key's two looks: only the caption's colour and size change, and the space bar's colour.
struct KeyLook {
    platform::Colour caption;
    double characterPoints;
    double widePoints;  // Enter and the Shift keys
    platform::Colour spaceBar;
};

// IsLit recognises a look by its address, so these two objects must be passed on by reference; a
// copy of kLit would count as not lit.
constexpr KeyLook kNormal{platform::colours::kBlack, 14, 12, platform::colours::kLightGrey};
constexpr KeyLook kLit{platform::colours::kYellow, 18, 16, platform::colours::kYellow};

const KeyboardDescription& Keyboard(const MainWindow& w) {
    return *w.keys.keyboard;
}

bool IsLit(const KeyLook& look) {
    return &look == &kLit;
}

// An index without a button changes nothing.
void ShowCharacterButton(MainWindow& w, int index, const KeyLook& look) {
    if (auto* key = w.cmdKey(index)) {
        ShowKeyClearly(w, *key, IsLit(look));
        key->SetCaptionLook(look.caption, look.characterPoints);
    }
}

void ShowWideKey(MainWindow& w, WideKeyRole role, const KeyLook& look) {
    if (auto* key = w.cmdKey(WideKeyButton(Keyboard(w), role))) {
        ShowKeyClearly(w, *key, IsLit(look));
        key->SetCaptionLook(look.caption, look.widePoints);
    }
}

// keyPlace also holds entries for characters the keyboard has no key for; those must never
// light anything.
void ShowKey(MainWindow& w, int code, const KeyLook& look) {
    // This test must come before the table reads: it also turns away codes such as Enter's 13,
    // which keyPlace has no entry for.
    if (KindOf(Keyboard(w), code) == CharacterKind::kNone) return;
    const int row = w.keys.keyPlace(code, 1);
    const int place = w.keys.keyPlace(code, 2);
    ShowCharacterButton(w, w.keys.keyButton(std::abs(row), std::abs(place)), look);
    // The signs choose the Shift key. Row −3 with place 1 shows the first key of screen row 3
    // together with the left Shift; row 3 with place −1 shows that key with the right one.
    if (row < 0) ShowWideKey(w, WideKeyRole::kLeftShift, look);
    if (place < 0) ShowWideKey(w, WideKeyRole::kRightShift, look);
}

void ShowSpace(MainWindow& w, const KeyLook& look) {
    ShowSpaceClearly(w, IsLit(look));
    if (w.pnlSpace) w.pnlSpace->SetBackColour(look.spaceBar);
}

void ShowHomeKeys(MainWindow& w, const KeyLook& look) {
    for (const int code : HomeKeys(Keyboard(w))) ShowKey(w, code, look);
}

// Space and Enter are sorted out first because no character key types them, so ShowKey would
// return without lighting anything.
void ShowKeyToType(MainWindow& w, int code, const KeyLook& look) {
    if (code == key::kSpace) {
        ShowSpace(w, look);
    } else if (code == key::kEnter) {
        ShowWideKey(w, WideKeyRole::kEnter, look);
    } else {
        ShowKey(w, code, look);
    }
}

}  // namespace

// Works for character keys; the space bar and Enter have their own calls, or HighlightKeyToType,
// which accepts all three kinds. Dimming needs the same code as lighting, so that the same Shift
// key goes dark too.
void HighlightKey(MainWindow& w, int code) {
    ShowKey(w, code, kLit);
}
void UnhighlightKey(MainWindow& w, int code) {
    ShowKey(w, code, kNormal);
}
void HighlightEnter(MainWindow& w) {
    ShowWideKey(w, WideKeyRole::kEnter, kLit);
}
void UnhighlightEnter(MainWindow& w) {
    ShowWideKey(w, WideKeyRole::kEnter, kNormal);
}
void HighlightLeftShift(MainWindow& w) {
    ShowWideKey(w, WideKeyRole::kLeftShift, kLit);
}
void UnhighlightLeftShift(MainWindow& w) {
    ShowWideKey(w, WideKeyRole::kLeftShift, kNormal);
}
void HighlightRightShift(MainWindow& w) {
    ShowWideKey(w, WideKeyRole::kRightShift, kLit);
}
void UnhighlightRightShift(MainWindow& w) {
    ShowWideKey(w, WideKeyRole::kRightShift, kNormal);
}
void HighlightSpace(MainWindow& w) {
    ShowSpace(w, kLit);
}
void UnhighlightSpace(MainWindow& w) {
    ShowSpace(w, kNormal);
}
void HighlightHomeKeys(MainWindow& w) {
    ShowHomeKeys(w, kLit);
}
void UnhighlightHomeKeys(MainWindow& w) {
    ShowHomeKeys(w, kNormal);
}
// Announces the key as well as lighting it, which the plain highlight calls above do not do. The
// matching unhighlight call makes no announcement.
void HighlightKeyToType(MainWindow& w, int code) {
    AnnounceKeyToType(w, code);
    ShowKeyToType(w, code, kLit);
}
void UnhighlightKeyToType(MainWindow& w, int code) {
    ShowKeyToType(w, code, kNormal);
}

// Dims every key without needing to know which are lit, and drops the remembered key to type.
void ResetKeyboard(MainWindow& w) {
    ForgetKeyToType(w);
    for (const KeyButton& key : KeyButtons(Keyboard(w))) {
        // Wide keys are skipped here because their captions use another size; the calls below
        // reset them by role.
        if (key.character) ShowCharacterButton(w, key.index, kNormal);
    }
    UnhighlightSpace(w);
    UnhighlightEnter(w);
    UnhighlightLeftShift(w);
    UnhighlightRightShift(w);
}

// Takes a lesson row, 1 to 5 with 5 for the space bar, not a screen row. The heights come from
// SetRowTops.
void PointArrowAtRow(MainWindow& w, int lessonRow) {
    if (w.imgArrow) platform::SetTop(*w.imgArrow, w.keys.rowTop(lessonRow));
}

void ShowNextPrevious(MainWindow& w) {
    for (int index = 0; index <= 1; ++index) {
        if (auto* label = w.lblNext(index)) platform::Show(*label);
        if (auto* button = w.cmdNext(index)) platform::Show(*button);
    }
    // Button 1 gets the focus once both pairs have been shown.
    if (auto* next = w.cmdNext(1)) platform::Focus(*next);
}

void HideNextPrevious(MainWindow& w) {
    for (int index = 0; index <= 1; ++index) {
        if (auto* label = w.lblNext(index)) platform::Hide(*label);
        if (auto* button = w.cmdNext(index)) platform::Hide(*button);
    }
}

// The clicked key's index is ignored, since every key gets the same answer. While typing is not
// enabled, a click does nothing.
void OnScreenKeyClicked(MainWindow& w, int) {
    if (w.input.typingEnabled != 1) return;
    PlayWrongSound(w, SoundWait::kUntilEnd);
    platform::ShowMessage(w.frmType.get(), "Use your keyboard, not this one!", "Try Again!");
    // Back to where this activity's typing is received, so the child can go straight on.
    const bool timedDrillTyping = w.modes.shownIn(ActivityFrame::kTime) && w.txtTime != nullptr &&
                                  platform::IsShown(*w.txtTime);
    // All three conditions must hold: the box may exist but be hidden, and then the focus goes to
    // the display picture. The null test has to stand before IsShown, which dereferences the box.
    if (timedDrillTyping) {
        platform::Focus(*w.txtTime);
    } else if (w.picDisplay) {
        platform::Focus(*w.picDisplay);
    }
}
