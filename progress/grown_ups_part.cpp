#include "progress/grown_ups_part.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/operations/preferences.h"
#include "keyboard/clearer_keys.h"
#include "platform/fonts.h"

namespace progress {

namespace {

struct GrownUpsSwitch {
    const char* caption;
    const char* objectName;
    const Preference<bool>& preference;
};

// The sounds' switches of app/operations/sounds, and the keyboard's of keyboard/clearer_keys.
const GrownUpsSwitch kSwitches[] = {
    {"Key sounds", "keySoundsOn", kKeySoundsOn},
    {"Wrong-key sound", "wrongKeySoundOn", kWrongKeySoundOn},
    {"Fanfare", "fanfareOn", kFanfareOn},
    {"Clearer keys", "clearerKeys", kClearerKeys},
};

QCheckBox* MakeSwitch(QWidget* parent, const GrownUpsSwitch& row, Preferences& preferences) {
    auto* box = new QCheckBox(row.caption, parent);
    box->setObjectName(row.objectName);
    box->setChecked(GetPreference(preferences, row.preference));
    const Preference<bool>* preference = &row.preference;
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
    auto* switches = new QHBoxLayout;
    for (const GrownUpsSwitch& row : kSwitches)
        switches->addWidget(MakeSwitch(part, row, preferences));
    switches->addStretch(1);
    layout->addLayout(switches);
    return part;
}

}  // namespace progress
