// A stand-in for the speech service, put in place of speech-dispatcher through
// platform::SetSpeechClientMaker for the fake's lifetime. It records, from the speech thread,
// every opening and closing, each utterance and each hush, and whether a sound was playing
// when an utterance was given, for a test to wait for and read on its own thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/speech.h"

struct HeardSpeech {
    enum class Kind { kSaid, kHushed };
    Kind kind = Kind::kSaid;
    platform::Utterance words;  // for kSaid
    bool soundPlaying = false;  // a sound of platform/sound was playing at that moment
};

class FakeSpeech {
  public:
    // An unavailable service refuses every opening with `problem`.
    explicit FakeSpeech(bool available = true, std::string problem = "");
    ~FakeSpeech();  // closes the speech and restores the real service
    FakeSpeech(const FakeSpeech&) = delete;
    FakeSpeech& operator=(const FakeSpeech&) = delete;

    int Openings() const;  // clients made
    int Closings() const;  // clients closed again
    std::vector<HeardSpeech> Heard() const;
    std::vector<platform::Utterance> Said() const;  // the utterances alone, in order
    void Forget();                                  // what was heard so far

    // Runs the window's events until `reached` holds of the fake; false after `patienceMs`.
    bool WaitFor(const std::function<bool(const FakeSpeech&)>& reached, int patienceMs = 5000);

    struct Log;

  private:
    std::shared_ptr<Log>
        log_;  // shared with the clients, which the speech thread may outlive it with
};
