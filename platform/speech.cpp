// One speech thread of our own, started by the first OpenSpeech and never joined, opens the
// service and hands it each utterance, because a speech server that is slow to start or stops
// answering may block its client for as long as it likes. The window's thread only leaves a
// request and wakes the thread: the newest request replaces one not yet taken, so a child
// typing fast never makes the service fall behind. Status changes reach the watchers through
// an object of the application's, so nothing is called once the application has gone.
#include "platform/speech.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sound.h"
#include "platform/speech_dispatcher.h"

namespace platform {

namespace {

constexpr auto kSoundCheck = std::chrono::milliseconds(20);
constexpr auto kLongestSoundWait = std::chrono::seconds(3);  // the program's sounds are shorter

struct Request {
    bool speak = false;       // false: only hush
    bool afterSound = false;  // hush at once, speak once the sound has ended
    Utterance words;
};

struct Watcher {
    QPointer<QObject> context;
    std::function<void(const SpeechStatus&)> watch;
};

class StatusNotifier;

// Everything but `watchers` (the window's thread only) is guarded by `mutex`.
struct SpeechShared {
    std::mutex mutex;
    std::condition_variable wake;
    bool threadStarted = false;
    bool wanted = false;
    SpeechStatus status;
    std::optional<Request> pending;
    SpeechClientMaker maker;
    StatusNotifier* notifier = nullptr;  // a child of the application, while it lives
    std::vector<Watcher> watchers;
};

// Never freed: the speech thread may still be inside the service while the program exits.
SpeechShared& Shared() {
    static SpeechShared* const shared = new SpeechShared;
    return *shared;
}

void NotifyWatchers() {
    SpeechShared& shared = Shared();
    SpeechStatus status;
    {
        std::lock_guard lock(shared.mutex);
        status = shared.status;
    }
    std::erase_if(shared.watchers, [](const Watcher& w) { return w.context.isNull(); });
    const std::vector<Watcher> watchers = shared.watchers;  // a watcher may add another
    for (const Watcher& watcher : watchers) {
        if (!watcher.context.isNull()) watcher.watch(status);
    }
}

class StatusNotifier : public QObject {
  public:
    using QObject::QObject;
    ~StatusNotifier() override {
        std::lock_guard lock(Shared().mutex);
        Shared().notifier = nullptr;
    }
};

// With the mutex held, from either thread.
void SetStatus(SpeechShared& shared, SpeechState state, std::string problem = {}) {
    if (shared.status.state == state && shared.status.problem == problem) return;
    shared.status = {state, std::move(problem)};
    if (shared.notifier)
        QMetaObject::invokeMethod(
            shared.notifier, [] { NotifyWatchers(); }, Qt::QueuedConnection);
}

// --- The speech thread ---------------------------------------------------------------------

// Drops the client without the mutex: closing a connection may block.
void Release(std::unique_ptr<SpeechClient>& client, std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<SpeechClient> closing = std::move(client);
    lock.unlock();
    closing.reset();
    lock.lock();
}

void Open(SpeechShared& shared, std::unique_ptr<SpeechClient>& client,
          std::unique_lock<std::mutex>& lock) {
    const SpeechClientMaker maker =
        shared.maker ? shared.maker : SpeechClientMaker(&OpenSpeechDispatcher);
    lock.unlock();
    std::string problem;
    std::unique_ptr<SpeechClient> made = maker(problem);
    lock.lock();
    if (!shared.wanted) {
        Release(made, lock);  // closed meanwhile; the next round says so
    } else if (!made) {
        SetStatus(shared, SpeechState::kUnavailable,
                  problem.empty() ? "the speech service could not be opened" : problem);
        shared.pending.reset();
    } else {
        client = std::move(made);
        SetStatus(shared, SpeechState::kReady);
    }
}

// Waits, with the mutex, until no sound plays; false when a newer request or a closing came
// meanwhile, which takes this one's place.
bool WaitForSilence(SpeechShared& shared, std::unique_lock<std::mutex>& lock) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestSoundWait;
    for (;;) {
        if (shared.pending || !shared.wanted) return false;
        lock.unlock();
        const bool playing = SoundPlaying();
        lock.lock();
        if (shared.pending || !shared.wanted) return false;
        if (!playing || std::chrono::steady_clock::now() >= deadline) return true;
        shared.wake.wait_for(lock, kSoundCheck);
    }
}

// Hands one request over without the mutex; a service that no longer answers is opened again.
void Serve(SpeechShared& shared, std::unique_ptr<SpeechClient>& client,
           std::unique_lock<std::mutex>& lock) {
    Request request = std::move(*shared.pending);
    shared.pending.reset();
    lock.unlock();
    if (!request.speak || request.afterSound) client->Hush();
    lock.lock();
    if (!request.speak || (request.afterSound && !WaitForSilence(shared, lock))) return;
    lock.unlock();
    const bool answered = client->Say(request.words);
    lock.lock();
    if (answered) return;
    Release(client, lock);
    if (shared.wanted) SetStatus(shared, SpeechState::kOpening);
}

void RunSpeechThread(SpeechShared& shared) {
    std::unique_ptr<SpeechClient> client;
    std::unique_lock lock(shared.mutex);
    for (;;) {
        if (!shared.wanted && client) {
            Release(client, lock);
        } else if (!shared.wanted) {
            shared.pending.reset();
            SetStatus(shared, SpeechState::kClosed);
            shared.wake.wait(lock);
        } else if (!client && shared.status.state == SpeechState::kOpening) {
            Open(shared, client, lock);
        } else if (client && shared.pending) {
            Serve(shared, client, lock);
        } else {
            shared.wake.wait(lock);
        }
    }
}

}  // namespace

// --- The window's thread ------------------------------------------------------------------

void SetSpeechClientMaker(SpeechClientMaker maker) {
    std::lock_guard lock(Shared().mutex);
    Shared().maker = std::move(maker);
}

void OpenSpeech() {
    SpeechShared& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (shared.notifier == nullptr && QCoreApplication::instance() != nullptr)
        shared.notifier = new StatusNotifier(QCoreApplication::instance());
    shared.wanted = true;
    const SpeechState state = shared.status.state;
    if (state == SpeechState::kClosed || state == SpeechState::kUnavailable)
        SetStatus(shared, SpeechState::kOpening);
    if (!shared.threadStarted) {
        shared.threadStarted = true;
        std::thread([&shared] { RunSpeechThread(shared); }).detach();
    }
    shared.wake.notify_one();
}

void CloseSpeech() {
    SpeechShared& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (!shared.wanted) return;
    shared.wanted = false;
    shared.pending.reset();
    shared.wake.notify_one();  // the thread says kClosed once it has let the service go
}

namespace {

void Ask(Request request) {
    SpeechShared& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (!shared.wanted || shared.status.state == SpeechState::kUnavailable) return;
    shared.pending = std::move(request);
    shared.wake.notify_one();
}

}  // namespace

void Say(const Utterance& utterance) {
    Ask({true, false, utterance});
}

void SayAfterSound(const Utterance& utterance) {
    Ask({true, true, utterance});
}

void Hush() {
    Ask({});
}

SpeechStatus CurrentSpeechStatus() {
    std::lock_guard lock(Shared().mutex);
    return Shared().status;
}

void WatchSpeechStatus(QObject& context, std::function<void(const SpeechStatus&)> watcher) {
    Shared().watchers.push_back({&context, std::move(watcher)});
}

}  // namespace platform
