// Spoken prompts through a speech service (speech-dispatcher, or a stand-in a test gives).
// The service is opened only when asked, on a thread of its own, so start-up never loads it
// and the window never waits for it: asking to say something only hands the words over, and
// the latest words replace any the thread has not said yet. Nothing here decides what is said
// or when; that is the callers' work.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QObject;

namespace platform {

// One prompt: words, then a single character the service names in its own voice (so "a" is
// said as the letter, ";" as its name), then more words. Any part may be empty.
struct Utterance {
    std::string lead;       // "capital"
    std::string character;  // one character, UTF-8
    std::string rest;       // "left index finger, with right Shift"
    bool operator==(const Utterance&) const = default;
};

// What the program asks of a speech service; used on the speech thread only.
class SpeechClient {
  public:
    virtual ~SpeechClient() = default;
    // Cuts off whatever this program had the service saying, then says the utterance. False
    // when the service no longer answers.
    virtual bool Say(const Utterance& utterance) = 0;
    virtual void Hush() = 0;  // cuts off whatever this program had the service saying
};

// Opens a client on the speech thread; nullptr, with `problem` saying why, when it cannot.
using SpeechClientMaker = std::function<std::unique_ptr<SpeechClient>(std::string& problem)>;

// The speech-dispatcher client of platform/speech_dispatcher is used unless a test gives
// another maker (nullptr restores it). Takes effect at the next opening.
void SetSpeechClientMaker(SpeechClientMaker maker);

enum class SpeechState {
    kClosed,       // not asked for, or closed again
    kOpening,      // the speech thread is opening the service
    kReady,        // the service takes what it is given
    kUnavailable,  // the last opening failed; the next OpenSpeech tries again
};

struct SpeechStatus {
    SpeechState state = SpeechState::kClosed;
    std::string problem;  // for kUnavailable: why, in a sentence
};

// The calls below come from the window's thread.
void OpenSpeech();  // idempotent while open or opening; tries again after kUnavailable
// Closes the service (kClosed once the thread has let it go); what was not said is dropped.
void CloseSpeech();
void Say(const Utterance& utterance);  // dropped unless open or opening
// Cuts off what is being said at once, and says the utterance once the sound of
// platform/sound that is playing has ended (or at once when none plays), so that the two are
// never heard over each other.
void SayAfterSound(const Utterance& utterance);
void Hush();
SpeechStatus CurrentSpeechStatus();

// Calls `watcher` on the window's thread after each change of the status, for as long as
// `context` lives.
void WatchSpeechStatus(QObject& context, std::function<void(const SpeechStatus&)> watcher);

}  // namespace platform
