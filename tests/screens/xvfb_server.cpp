/*
 * Runs Xvfb as a child process and blocks until it reports its display number through a pipe;
 * failure leaves the display empty and a reason in problem_.
 */
#include "tests/screens/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

constexpr int kStartPatienceMs = 15000;

// The display number Xvfb writes, with a line end, once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartPatienceMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // Waits in slices of 100 ms, so the deadline is checked again while Xvfb stays quiet.
        if (poll(&ready, 1, 100) <= 0) continue;
        char c = 0;
        // End of file comes here once the child has died, ending the wait early.
        if (read(fd, &c, 1) != 1) return {};
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-dpi",
               "96", "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if execlp fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    // Must come before the read: the parent's own write end would hold off end of file.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        problem_ = "Xvfb could not be started";
        return;
    }
    const std::string number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not start (is the xvfb package installed? tools/install-deps)";
        return;
    }
    display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    // After a failed pipe or fork pid_ is -1, which kill would take as every process.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}
