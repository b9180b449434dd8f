/*
 * Builds a panel of check boxes from a table and ties each box to one stored preference.
 * MakeGrownUpsPart walks the table once per line, and MakeSwitch sets a box's first state and
 * connects its later changes to the store. The speech note is joined to its box last, since that
 * box is found among those already made.
 */
#include "progress/grown_ups_part.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/operations/preferences.h"
#include "keyboard/clearer_keys.h"
#include "keyboard/spoken_keys.h"
#include "platform/fonts.h"
#include "progress/say_the_keys_switch.h"

namespace progress {

namespace {

struct GrownUpsSwitch {
    const char* caption;
    const char* objectName;
    // The click handlers keep this object's address, so the preference must outlive the check
    // boxes.
    const Preference<bool>& preference;
    int line;  // 0 or 1: two short lines, so the window still fits a small screen at its scale
};

// A row whose line is outside 0 to kLines - 1 matches no pass of the loop and gets no check box.
constexpr int kLines = 2;

// The sounds' switches of app/operations/sounds, then the keyboard's of keyboard/clearer_keys
// and keyboard/spoken_keys.
const GrownUpsSwitch kSwitches[] = {
    {"Key sounds", "keySoundsOn", kKeySoundsOn, 0},
    {"Wrong-key sound", "wrongKeySoundOn", kWrongKeySoundOn, 0},
    {"Fanfare", "fanfareOn", kFanfareOn, 0},
    {"Clearer keys", "clearerKeys", kClearerKeys, 1},
    {"Say the keys", "sayTheKeys", kSayTheKeys, 1},
};

QCheckBox* MakeSwitch(QWidget* parent, const GrownUpsSwitch& row, Preferences& preferences) {
    auto* box = new QCheckBox(row.caption, parent);
    box->setObjectName(row.objectName);
    // Set before the connection below, so showing the stored value does not itself write the
    // preferences.
    box->setChecked(GetPreference(preferences, row.preference));
    const Preference<bool>* preference = &row.preference;
    // With the box as context the connection ends when the box is destroyed. The store is captured
    // by reference, not copied.
    QObject::connect(box, &QCheckBox::toggled, box, [&preferences, preference](bool on) {
        SetPreference(preferences, *preference, on);
        KeepPreferences(preferences);
    });
    return box;
}

}  // namespace

QWidget* MakeGrownUpsPart(QWidget* parent, Preferences& preferences) {
    auto* part = new QWidget(parent);
    part->setObjectName("grownUps");
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel("For grown-ups", part);
    heading->setObjectName("grownUpsTitle");
    heading->setFont(platform::MakeFont({"Comic Sans MS", 14, true, false}));
    layout->addWidget(heading);
    for (int line = 0; line < kLines; ++line) {
        auto* switches = new QHBoxLayout;
        for (const GrownUpsSwitch& row : kSwitches) {
            if (row.line == line) switches->addWidget(MakeSwitch(part, row, preferences));
        }
        // The stretch takes the spare width, so the boxes keep together at the line's start.
        switches->addStretch(1);
        layout->addLayout(switches);
    }
    auto* speechNote = new QLabel(part);
    speechNote->setObjectName("sayTheKeysNote");
    speechNote->setWordWrap(true);
    layout->addWidget(speechNote);
    // The name must match the objectName in the "Say the keys" row: findChild returns null when
    // nothing matches, and the result is dereferenced at once.
    FollowSpeechService(*part->findChild<QCheckBox*>("sayTheKeys"), *speechNote);
    return part;
}

}  // namespace progress
