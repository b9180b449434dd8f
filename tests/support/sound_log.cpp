/*
 * Names each sound by comparing its bytes with the shipped files read at construction. The
 * observer appends to played_ through this, so the log must stay alive until its destructor takes
 * the observer away.
 */
#include "tests/support/sound_log.h"

#include "platform/sound.h"
#include "tests/support/program_folder.h"

SoundLog::SoundLog()
    : ding_(ShippedFile("ding.wav")),
      uhoh_(ShippedFile("uhoh.wav")),
      tada_(ShippedFile("tada.wav")) {
    SetSoundObserver([this](const std::string& data, int waitFlag) {
        std::string name = "other";
        if (data == ding_) name = "ding";
        if (data == uhoh_) name = "uhoh";
        if (data == tada_) name = "tada";
        played_.push_back({name, waitFlag});
    });
}

SoundLog::~SoundLog() {
    SetSoundObserver(nullptr);
}

std::vector<std::string> SoundLog::Names() const {
    std::vector<std::string> names;
    for (const auto& sound : played_) names.push_back(sound.name);
    return names;
}
