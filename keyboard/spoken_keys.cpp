/*
 * Turns a key code into an utterance for the speech service, behind two gates: the preference, and
 * an activity row whose work is kNone or kKeySteps. Both speaking functions open the service just
 * before they use it. Stopping checks the preference alone, so it hushes in any activity.
 */
#include "keyboard/spoken_keys.h"

#include "app/operations/preferences.h"
#include "keyboard/key_fingers.h"
#include "platform/speech.h"

namespace {

bool Chosen(const MainWindow& w) {
    return GetPreference(w.settings.preferences, kSayTheKeys);
}

// The activities that ask for one key at a time: the lessons and the key steps of practice.
bool SaysKeys(const MainWindow& w) {
    const ActivityRow* row = w.modes.row();
    return row != nullptr &&
           (row->work == ActivityWork::kNone || row->work == ActivityWork::kKeySteps);
}

platform::Utterance UtteranceOf(const MainWindow& w, int code) {
    SpokenKey said = SpokenCodeWords(w.keys, code);
    return {std::move(said.lead), std::move(said.character), std::move(said.rest)};
}

}  // namespace

void SayKeyToType(MainWindow& w, int code) {
    if (!Chosen(w) || !SaysKeys(w)) return;
    platform::OpenSpeech();
    platform::Say(UtteranceOf(w, code));
}

void SayAgainAfterWrongKey(MainWindow& w) {
    if (!Chosen(w) || !SaysKeys(w)) return;
    platform::OpenSpeech();
    // Reads expectedKey, so the wanted key must still be armed when this runs.
    platform::SayAfterSound(UtteranceOf(w, w.input.expectedKey));
}

void StopSayingKeys(MainWindow& w) {
    if (Chosen(w)) platform::Hush();
}
