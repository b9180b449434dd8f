// A time limit for code that runs on the UI thread. A hang there cannot be interrupted from
// inside, so a thread of its own watches the clock and ends the whole test program, naming
// the step that did not return, when a step overruns. Header-only, so the bad-files test can
// use it too.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
  public:
    using Clock = std::chrono::steady_clock;

    Watchdog(std::chrono::milliseconds limit, std::string step)
        : limit_(limit), step_(std::move(step)), deadline_(Clock::now() + limit) {
        thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The next step gets the whole limit again. Cheap: it is called once per event.
    void Rearm(std::string step) {
        std::lock_guard lock(mutex_);
        step_ = std::move(step);
        deadline_ = Clock::now() + limit_;
    }

  private:
    void Watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // A rearm moves the deadline on without a wake-up; the loop then waits again.
            const Clock::time_point deadline = deadline_;
            if (wake_.wait_until(lock, deadline, [this] { return finished_; })) return;
            if (deadline_ == deadline) Overrun();
        }
    }
    [[noreturn]] void Overrun() {
        std::fprintf(stderr, "HUNG: \"%s\" did not return within %lld ms\n", step_.c_str(),
                     static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        std::abort();
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string step_;
    Clock::time_point deadline_;
    bool finished_ = false;
    std::thread thread_;
};
