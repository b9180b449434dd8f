/*
 * Loads the speech library with dlopen, connects to its service and wraps the connection in a
 * SpeechClient. OpenSpeechDispatcherFrom gets a table of function pointers from Load, opens a
 * connection through it and hands both to the client, whose calls all go through that table. A
 * table that Load has returned is never freed, so the reference a client keeps to it stays valid.
 * A failed opening gives a null pointer and a sentence in `problem`; a failure after that shows as
 * false from Say.
 */
#include "platform/speech_dispatcher.h"

#include <dlfcn.h>
#include <speech-dispatcher/libspeechd.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/library_symbol.h"

namespace platform {

namespace {

constexpr const char* kClientName = "plinkety";

// decltype takes each pointer's type from the library's own header without using the function, so
// calls are type-checked yet nothing has to be linked.
struct SpeechLibrary {
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_char) sayCharacter = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
};

// All or nothing: the chain stops at the first name not found and the half-filled table is
// deleted, so callers need not test single pointers.
const SpeechLibrary* Found(void* library) {
    auto* found = new SpeechLibrary;
    if (FindSymbol(library, "spd_open2", found->open) &&
        FindSymbol(library, "spd_close", found->close) &&
        FindSymbol(library, "spd_say", found->say) &&
        FindSymbol(library, "spd_char", found->sayCharacter) &&
        FindSymbol(library, "spd_cancel", found->cancel)) {
        return found;
    }
    delete found;
    return nullptr;
}

// Kept loaded once found, and looked up once per name: a connection's own thread may still
// run in it while the program exits. A library that is missing is looked for again at the
// next opening, so one installed meanwhile is found.
const SpeechLibrary* Load(const char* name, std::string& problem) {
    static std::mutex mutex;
    static std::map<std::string, const SpeechLibrary*, std::less<>> loaded;
    std::lock_guard lock(mutex);
    if (auto known = loaded.find(name); known != loaded.end()) return known->second;
    // RTLD_NOW resolves the functions the library itself needs here, so one that is missing gives
    // a null handle now rather than a failure in a later call.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        problem = "speech-dispatcher is not installed";
        return nullptr;
    }
    const SpeechLibrary* found = Found(library);
    if (found == nullptr) {
        dlclose(library);
        problem = "the installed speech-dispatcher lacks what Plinkety uses";
        return nullptr;
    }
    loaded.emplace(name, found);
    return found;
}

// Owns the connection and closes it when destroyed; a copy would close the same connection a
// second time.
class SpeechDispatcherClient : public SpeechClient {
  public:
    SpeechDispatcherClient(const SpeechLibrary& library, SPDConnection* connection)
        : library_(library), connection_(connection) {}
    ~SpeechDispatcherClient() override { library_.close(connection_); }
    SpeechDispatcherClient(const SpeechDispatcherClient&) = delete;
    SpeechDispatcherClient& operator=(const SpeechDispatcherClient&) = delete;

    // Messages of this priority are said in order and are not cut off by other programs' text.
    bool Say(const Utterance& utterance) override {
        // Cancelling first makes the new words replace the old ones instead of queueing behind
        // them. Empty parts are skipped: "capital", "a" and an empty rest send two messages.
        if (library_.cancel(connection_) != 0) return false;
        if (!utterance.lead.empty() && !SayWords(utterance.lead)) return false;
        if (!utterance.character.empty() &&
            library_.sayCharacter(connection_, SPD_MESSAGE, utterance.character.c_str()) != 0)
            return false;
        return utterance.rest.empty() || SayWords(utterance.rest);
    }
    void Hush() override { library_.cancel(connection_); }

  private:
    bool SayWords(const std::string& words) {
        // spd_say returns a message number, or a negative value on failure, so the test differs
        // from the comparison with 0 used for the other calls.
        return library_.say(connection_, SPD_MESSAGE, words.c_str()) >= 0;
    }

    const SpeechLibrary& library_;
    SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<SpeechClient> OpenSpeechDispatcherFrom(const char* name, std::string& problem) {
    const SpeechLibrary* library = Load(name, problem);
    if (library == nullptr) return nullptr;
    char* error = nullptr;
    // The null address selects the library's default one, and the 1 lets it start the server when
    // none is running.
    SPDConnection* connection =
        library->open(kClientName, "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection == nullptr) {
        problem = "speech-dispatcher did not start";
        if (error != nullptr) problem += std::string(": ") + error;
        std::free(error);
        return nullptr;
    }
    std::free(error);
    return std::make_unique<SpeechDispatcherClient>(*library, connection);
}

std::unique_ptr<SpeechClient> OpenSpeechDispatcher(std::string& problem) {
    return OpenSpeechDispatcherFrom(kSpeechDispatcherLibrary, problem);
}

}  // namespace platform
