/*
 * Ties a check box to the speech service: toggling opens or closes it, and each status goes
 * through ShowStatus, which rewrites the box and its note.
 */
#include "progress/say_the_keys_switch.h"

#include <QCheckBox>
#include <QLabel>
#include <QString>

#include "platform/speech.h"

namespace progress {

namespace {

constexpr const char* kCaption = "Say the keys";
constexpr const char* kUnavailableCaption = "Say the keys (not available)";

void ShowStatus(QCheckBox& box, QLabel& note, const platform::SpeechStatus& status) {
    const bool unavailable = status.state == platform::SpeechState::kUnavailable;
    const QString why =
        unavailable ? "Not available: " + QString::fromStdString(status.problem) + "." : "";
    box.setText(unavailable ? kUnavailableCaption : kCaption);
    box.setToolTip(why);
    box.setAccessibleDescription(why);
    note.setText(why);
    note.setVisible(unavailable);
}

}  // namespace

void FollowSpeechService(QCheckBox& box, QLabel& note) {
    // toggled is emitted only on a change, so a box ticked before this call is dealt with below.
    QObject::connect(&box, &QCheckBox::toggled, &box, [](bool on) {
        if (on) {
            platform::OpenSpeech();
        } else {
            platform::CloseSpeech();
        }
    });
    // The callback keeps references to both widgets, so the note too must live as long as it can
    // be called.
    platform::WatchSpeechStatus(box, [&box, &note](const platform::SpeechStatus& status) {
        ShowStatus(box, note, status);
    });
    // The choice is on: find out now whether the service can be had, so the box can say.
    if (box.isChecked()) platform::OpenSpeech();
    ShowStatus(box, note, platform::CurrentSpeechStatus());
}

}  // namespace progress
