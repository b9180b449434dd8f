// The half-second pause, by a tick source the test controls and by the real clock.
#include "platform/pause.h"

#include <gtest/gtest.h>
#include <time.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ticks.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a test cannot distort the result.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time used by this thread alone. It stands still while the thread sleeps, which is how
// a sleeping pause is told from a spinning one.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// A tick source that moves `step` ms at each reading and remembers every reading.
struct SteppingTicks {
    SteppingTicks(std::uint32_t start, std::uint32_t stepPerReading)
        : next(start), step(stepPerReading) {
        // The lambda holds a pointer to this object, so the object must stay where it is until the
        // destructor removes the source.
        SetTickSource([this] {
            readings.push_back(next);
            // Unsigned addition wraps past the top to 0 by definition, just as the cases across
            // the wrap need.
            next += step;
            return readings.back();
        });
    }
    ~SteppingTicks() { SetTickSource(nullptr); }
    std::uint32_t next;
    std::uint32_t step;
    std::vector<std::uint32_t> readings;
};

TEST(PauseTest, EndsAtTheFirstTickReadingThatShowsTheTime) {
    struct Case {
        const char* name;
        float seconds;
        std::uint32_t start;
        std::uint32_t step;
    };
    const Case cases[] = {
        {"half a second, landing on it exactly", 0.5f, 1'000'000, 5},
        {"half a second across the wrap", 0.5f, 0xFFFFFFFFu - 250, 7},
        {"starting on the last tick before the wrap", 0.5f, 0xFFFFFFFFu, 3},
        {"a fraction of a millisecond rounds up", 0.0015f, 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SteppingTicks ticks(c.start, c.step);
        const auto start = Clock::now();
        Pause(c.seconds);
        // Wide enough for a loaded machine; a wrap handled wrongly waits for days.
        EXPECT_LT(SecondsSince(start), 10.0) << "waited far longer than the ticks asked";

        // At least two readings are needed, because the last but one is examined below.
        ASSERT_GE(ticks.readings.size(), 2u);
        const double wantedMs = static_cast<double>(c.seconds) * 1000.0;
        auto elapsedAt = [&](std::size_t i) {
            // The 32-bit subtraction stays right across the wrap: from a start of 0xFFFFFFFF with
            // step 3 the second reading is 2, and 2 minus the start gives 3.
            return static_cast<double>(static_cast<std::uint32_t>(ticks.readings[i] - c.start));
        };
        const std::size_t last = ticks.readings.size() - 1;
        EXPECT_EQ(ticks.readings.front(), c.start);
        EXPECT_GE(elapsedAt(last), wantedMs) << "ended early";
        // Together with the check above this pins the end to one reading. For 0.0015 s from tick
        // 40 the wait is 1.5 ms: reading 41 shows 1 and is too early, reading 42 shows 2 and ends
        // it.
        EXPECT_LT(elapsedAt(last - 1), wantedMs) << "went on after the time had passed";
    }
}

TEST(PauseTest, EndsByTheRealClockWhenTheTicksStop) {
    // A source that gives the same tick at every reading never shows any time passing, so only the
    // real clock can end this pause.
    SetTickSource([] { return std::uint32_t{12345}; });
    const auto start = Clock::now();
    Pause(0.5f);
    const double waited = SecondsSince(start);
    // Taken away before the checks, so later tests do not inherit the frozen ticks.
    SetTickSource(nullptr);

    // The fallback waits clearly longer than the 0.5 s asked for, so it does not cut in on a pause
    // whose ticks are merely late.
    EXPECT_GE(waited, 2.4);
    EXPECT_LT(waited, 3.5);
}

TEST(PauseTest, WaitsRealTimeOnTheRealTicksWithoutSpinning) {
    const auto start = Clock::now();
    const double cpuBefore = ThreadCpuSeconds();
    Pause(0.5f);
    const double cpu = ThreadCpuSeconds() - cpuBefore;
    const double waited = SecondsSince(start);

    EXPECT_GE(waited, 0.499);  // whole-millisecond ticks may lose a fraction of one
    EXPECT_LT(waited, 0.8);
    // A pause that spun would use about 0.5 s of processor time here, five times the bound.
    EXPECT_LT(cpu, 0.1) << "the pause kept a core busy";
}

// Remembers the keys it is given, in order.
class KeyRecorder : public QWidget {
  public:
    std::string keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override { keys += event->text().toStdString(); }
};

TEST(PauseTest, HandlesNoWindowEventsThatFallDueMeanwhile) {
    KeyRecorder recorder;
    bool timerRan = false;
    // Falls due 20 ms into a pause of 200 ms, so a pause that ran the event loop would fire it.
    QTimer::singleShot(20, [&] { timerRan = true; });
    for (const char* key : {"a", "b", "c"}) {
        // The event queue takes ownership of a posted event and deletes it after delivery, so it
        // has to come from new. The key code counts on from Key_A: "c" gives Key_A + 2.
        QCoreApplication::postEvent(
            &recorder, new QKeyEvent(QEvent::KeyPress, key[0] - 'a' + Qt::Key_A, Qt::NoModifier,
                                     QString(key)));
    }

    Pause(0.2f);

    EXPECT_FALSE(timerRan);
    EXPECT_EQ(recorder.keys, "");
    // The events held back arrive once the loop runs again; the limit stops a lost timer from
    // hanging the test.
    const auto giveUp = Clock::now() + std::chrono::seconds(2);
    while (!timerRan && Clock::now() < giveUp) QApplication::processEvents();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(recorder.keys, "abc") << "the keys typed during the pause, in order";
}

}  // namespace
