// Lowers this process's file size limit for one scope: a write beyond it fails as on a full
// disk. Unlike permissions, it stops root as well, so the tests of failed writes run wherever
// the suite runs. The kernel also sends SIGXFSZ for such a write, which ends a process that
// does not ignore it: by default the scope ignores it, for tests of code below the program;
// a test of the program itself leaves it to the program, as a real run under `ulimit -f` does.
#pragma once

#include <sys/resource.h>

#include <csignal>

enum class FileSizeSignal { IgnoredHere, LeftToTheProgram };

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes, FileSizeSignal signal = FileSizeSignal::IgnoredHere)
        : ignoredHere_(signal == FileSizeSignal::IgnoredHere) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        if (ignoredHere_) oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        if (ignoredHere_) std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    bool ignoredHere_;
    void (*oldHandler_)(int) = nullptr;
};
