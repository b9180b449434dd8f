// The speech service's client: speech-dispatcher's library, looked up at run time rather than
// linked, so that only a run that asks for speech maps it, and a machine without it runs as
// before. Opened on the speech thread of platform/speech; nothing here decides what is said.
#pragma once

#include <memory>
#include <string>

#include "platform/speech.h"

namespace platform {

// The name the runtime package installs; the development link is not needed.
inline constexpr const char* kSpeechDispatcherLibrary = "libspeechd.so.2";

// Connects to speech-dispatcher (which starts it when it is installed but not running, as its
// library does for every client). nullptr, with `problem` saying why, when the library or
// one of its functions is missing or the service does not answer.
std::unique_ptr<SpeechClient> OpenSpeechDispatcher(std::string& problem);
// The same with another library name, for a test of a machine without it.
std::unique_ptr<SpeechClient> OpenSpeechDispatcherFrom(const char* library, std::string& problem);

}  // namespace platform
