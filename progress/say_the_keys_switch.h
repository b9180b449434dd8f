// The "Say the keys" switch of the grown-ups' part, beyond keeping its preference: ticking it
// opens the speech service (unticking closes it), and while the service cannot be had the box
// says it is not available, with the reason in a note under the switches.
#pragma once

class QCheckBox;
class QLabel;

namespace progress {

// `box` and `note` are the part's; the note stays hidden while there is nothing to say.
void FollowSpeechService(QCheckBox& box, QLabel& note);

}  // namespace progress
