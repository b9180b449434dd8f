// The speech thread of platform/speech with clients of the test's own: the newest words take
// the place of words not yet said, a service that stops answering is opened again, and one
// that cannot be opened is said to be unavailable until it is asked for again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <condition_variable>
#include <mutex>

#include "platform/speech.h"

namespace {

using platform::Utterance;

// What the clients of one test were given, and a gate that holds their Say until opened.
struct Record {
    // Guards the fields below once speech is open, because the clients write them while the test
    // reads them.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> said;
    int openings = 0;
    bool inSay = false;
    bool gateOpen = true;
    int failingSays = 0;  // the first client answers no Say at all when set
};

// A failing client returns before it touches the record, so words it was given leave no trace in
// said. The others note the words after the gate has let them through, which means a Say held at
// the gate shows as inSay and not yet as said.
class RecordingClient : public platform::SpeechClient {
  public:
    RecordingClient(Record& record, bool fails) : record_(record), fails_(fails) {}
    bool Say(const Utterance& words) override {
        std::unique_lock lock(record_.mutex);
        if (fails_) return false;
        record_.inSay = true;
        record_.changed.notify_all();
        // Waiting gives up the mutex, so the test can see inSay and open the gate while this Say
        // is held.
        record_.changed.wait(lock, [&] { return record_.gateOpen; });
        record_.inSay = false;
        record_.said.push_back(words.character);
        return true;
    }
    void Hush() override {}

  private:
    Record& record_;
    bool fails_;
};

// Polls for up to 5 seconds and runs the Qt events of the calling thread between two looks. The
// condition is called without any lock, so one that reads the record has to take the mutex itself.
bool Eventually(const std::function<bool()>& reached) {
    QElapsedTimer timer;
    timer.start();
    while (!reached()) {
        if (timer.elapsed() > 5000) return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

struct SpeechThread : testing::Test {
    Record record;

    // Makes the first unavailableOpenings openings fail. With 1, opening 1 returns no client and
    // sets the problem, and opening 2 returns a client.
    void UseClients(int unavailableOpenings = 0) {
        platform::SetSpeechClientMaker(
            [this,
             unavailableOpenings](std::string& problem) -> std::unique_ptr<platform::SpeechClient> {
                std::lock_guard lock(record.mutex);
                if (++record.openings <= unavailableOpenings) {
                    problem = "no service today";
                    return nullptr;
                }
                // The failing client can come from opening 1 alone, so the reopened service
                // answers.
                return std::make_unique<RecordingClient>(
                    record, record.openings == 1 && record.failingSays > 0);
            });
    }
    // Returns a copy made under the lock, so a test can compare it while a client goes on adding
    // words.
    std::vector<std::string> Said() {
        std::lock_guard lock(record.mutex);
        return record.said;
    }
    // The gate is opened first, or a Say still held there could not return. The clients and the
    // maker refer to this fixture's record, so the test waits for the closed state before it drops
    // the maker and lets the record go.
    void TearDown() override {
        {
            std::lock_guard lock(record.mutex);
            record.gateOpen = true;
        }
        record.changed.notify_all();
        platform::CloseSpeech();
        ASSERT_TRUE(Eventually([] {
            return platform::CurrentSpeechStatus().state == platform::SpeechState::kClosed;
        }));
        platform::SetSpeechClientMaker(nullptr);
    }
};

TEST_F(SpeechThread, TheNewestWordsTakeThePlaceOfWordsNotYetSaid) {
    UseClients();
    record.gateOpen = false;
    platform::OpenSpeech();
    platform::Say({"", "a", ""});
    // Without this wait "s" could take the place of "a" before a client had been given it.
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard lock(record.mutex);
        return record.inSay;
    }));
    platform::Say({"", "s", ""});
    platform::Say({"", "d", ""});
    {
        std::lock_guard lock(record.mutex);
        record.gateOpen = true;
    }
    record.changed.notify_all();
    // If "s" had been kept, the second entry would be "s" and the comparison below would fail.
    ASSERT_TRUE(Eventually([&] { return Said().size() == 2; }));
    EXPECT_EQ(Said(), (std::vector<std::string>{"a", "d"}));
}

TEST_F(SpeechThread, AServiceThatStopsAnsweringIsOpenedAgain) {
    record.failingSays = 1;
    UseClients();
    platform::OpenSpeech();
    platform::Say({"", "a", ""});
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard lock(record.mutex);
        return record.openings == 2;
    }));
    // The count rises inside the maker, before the second client exists, so being ready needs a
    // wait of its own.
    ASSERT_TRUE(Eventually(
        [] { return platform::CurrentSpeechStatus().state == platform::SpeechState::kReady; }));
    platform::Say({"", "s", ""});
    ASSERT_TRUE(Eventually([&] { return !Said().empty(); }));
    // The "a" that the first client failed to say is not given to the second one.
    EXPECT_EQ(Said(), std::vector<std::string>{"s"});
}

TEST_F(SpeechThread, AServiceThatCannotBeOpenedIsUnavailableUntilAskedAgain) {
    UseClients(1);
    platform::OpenSpeech();
    ASSERT_TRUE(Eventually([] {
        return platform::CurrentSpeechStatus().state == platform::SpeechState::kUnavailable;
    }));
    EXPECT_EQ(platform::CurrentSpeechStatus().problem, "no service today");
    platform::Say({"", "a", ""});  // dropped: there is no one to say it
    platform::OpenSpeech();
    ASSERT_TRUE(Eventually(
        [] { return platform::CurrentSpeechStatus().state == platform::SpeechState::kReady; }));
    // Had the "a" from the unavailable time been kept, it would show up in the list beside this
    // "s".
    platform::Say({"", "s", ""});
    ASSERT_TRUE(Eventually([&] { return !Said().empty(); }));
    EXPECT_EQ(Said(), std::vector<std::string>{"s"});
}

}  // namespace
