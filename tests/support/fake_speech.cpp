/*
 * Installs a client maker whose clients write what they are told into a log shared with the
 * fixture. The speech side adds entries and the test side reads copies, both under the log's
 * mutex. WaitFor joins the two by polling a condition while the test thread goes on handling
 * events.
 */
#include "tests/support/fake_speech.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <mutex>

#include "platform/sound.h"

// The mutex guards the counts and the list alike; hold it for every access.
struct FakeSpeech::Log {
    mutable std::mutex mutex;
    int openings = 0;
    int closings = 0;
    std::vector<HeardSpeech> heard;

    void Add(HeardSpeech heard) {
        std::lock_guard lock(mutex);
        this->heard.push_back(std::move(heard));
    }
};

namespace {

class FakeClient : public platform::SpeechClient {
  public:
    explicit FakeClient(std::shared_ptr<FakeSpeech::Log> log) : log_(std::move(log)) {}
    ~FakeClient() override {
        std::lock_guard lock(log_->mutex);
        ++log_->closings;
    }
    FakeClient(const FakeClient&) = delete;
    FakeClient& operator=(const FakeClient&) = delete;

    bool Say(const platform::Utterance& words) override {
        // The sound state is read before Add takes the lock, so it belongs to the moment of the
        // call.
        log_->Add({HeardSpeech::Kind::kSaid, words, platform::SoundPlaying()});
        return true;
    }
    void Hush() override { log_->Add({HeardSpeech::Kind::kHushed, {}, platform::SoundPlaying()}); }

  private:
    std::shared_ptr<FakeSpeech::Log> log_;
};

}  // namespace

FakeSpeech::FakeSpeech(bool available, std::string problem) : log_(std::make_shared<Log>()) {
    platform::CloseSpeech();  // the next opening makes a fake
    // The maker captures the log's shared pointer and not this object, so clients it makes can
    // still record after the fixture is gone.
    platform::SetSpeechClientMaker(
        [log = log_, available,
         problem](std::string& why) -> std::unique_ptr<platform::SpeechClient> {
            if (!available) {
                why = problem;
                return nullptr;
            }
            {
                std::lock_guard lock(log->mutex);
                ++log->openings;
            }
            return std::make_unique<FakeClient>(log);
        });
}

FakeSpeech::~FakeSpeech() {
    platform::CloseSpeech();
    platform::SetSpeechClientMaker(nullptr);
}

int FakeSpeech::Openings() const {
    std::lock_guard lock(log_->mutex);
    return log_->openings;
}

int FakeSpeech::Closings() const {
    std::lock_guard lock(log_->mutex);
    return log_->closings;
}

std::vector<HeardSpeech> FakeSpeech::Heard() const {
    std::lock_guard lock(log_->mutex);
    return log_->heard;
}

std::vector<platform::Utterance> FakeSpeech::Said() const {
    std::vector<platform::Utterance> said;
    // Heard returns a copy, so the mutex is free during the loop.
    for (const HeardSpeech& heard : Heard()) {
        if (heard.kind == HeardSpeech::Kind::kSaid) said.push_back(heard.words);
    }
    return said;
}

void FakeSpeech::Forget() {
    // Clears the list only; the opening and closing counts go on.
    std::lock_guard lock(log_->mutex);
    log_->heard.clear();
}

bool FakeSpeech::WaitFor(const std::function<bool(const FakeSpeech&)>& reached, int patienceMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any waiting and without the mutex held, since it will usually
    // call Heard or Said, which lock it themselves.
    while (!reached(*this)) {
        if (timer.elapsed() > patienceMs) return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}
