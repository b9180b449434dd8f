#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

constexpr std::size_t kBlockSize = 1024;

std::string SystemReport(int error) {
    return std::string("the system reported \"") + std::strerror(error) + "\"";
}

std::string ReadFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "is missing";
        case EACCES:
        case EPERM:
            return "could not be read: permission was refused";
        case EISDIR:
            return "is a folder, not a file";
        default:
            return "could not be read: " + SystemReport(error);
    }
}

std::string WriteFailure(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permission to write in its folder was refused";
        case EROFS:
            return "its disk does not allow writing";
        case ENOENT:
        case ENOTDIR:
            return "its folder does not exist";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EFBIG:
            return "the file would be larger than the system allows";
        case EISDIR:
            return "there is a folder in its place";
        default:
            return SystemReport(error);
    }
}

// Empty when the file type can be read; a folder or a device is refused by name.
std::string TypeProblem(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (!S_ISREG(mode)) return "is not an ordinary file";
    return {};
}

// The check both readers open with, given what stat or fstat returned: the file is there and
// of a type that can be read.
bool ReadableType(int statResult, const struct stat& info, std::string& problem) {
    if (statResult != 0) {
        problem = ReadFailure(errno);
        return false;
    }
    problem = TypeProblem(info.st_mode);
    return problem.empty();
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing can be the first report of a failed write, so its result matters.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool ReadAll(int fd, std::string& data, int& error) {
    char block[kBlockSize];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data.append(block, static_cast<std::size_t>(got));
    }
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

constexpr const char* kTemporaryMark = ".saving-";

// The file a save replaces: `path`, or the file its chain of symbolic links ends at, so the
// links stay links and the file they name gets the new contents. A relative link counts from
// the folder of the link.
bool FollowLinks(const std::string& path, std::string& target, int& error) {
    constexpr int kMostLinks = 40;  // the system's own limit on a chain of links
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code failure;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, failure))) {
            target = current.string();
            return true;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, failure);
        if (failure) {
            error = failure.value();
            return false;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = ELOOP;
    return false;
}

// The process id in a temporary file's name ("plinkety.ini.saving-PID-N"), or 0.
pid_t SaverOf(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 9) return 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
    }
    if (dash + 1 == rest.size()) return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// A save cut short by a kill or a power cut leaves its temporary file behind. Those of this
// process and of processes that no longer run are removed; another running program's may
// still be on its way to replacing the file.
void RemoveLeftoverTemporaries(const std::string& target) {
    const std::filesystem::path file(target);
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = file.filename().string() + kTemporaryMark;
    std::error_code failure;
    // Advanced with the error code, so a listing that fails half-way ends the sweep instead
    // of throwing out of a save that has already succeeded.
    for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        const std::filesystem::directory_entry& entry = *it;
        const pid_t saver = SaverOf(entry.path().filename().string(), prefix);
        if (saver <= 0 || !entry.is_regular_file(failure)) continue;
        if (saver != ::getpid() && (::kill(saver, 0) == 0 || errno != ESRCH)) continue;
        ::unlink(entry.path().c_str());
    }
}

// A fresh file beside `path`; the counter and the process id keep two saves, or a leftover
// of a crashed run, from sharing a name.
int CreateTemporary(const std::string& path, std::string& temporary) {
    static int counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself survive a power cut. The new file is already in place, so a
// failure here is not worth reporting.
void SyncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& contents, std::string& problem) {
    contents.clear();
    // Non-blocking, so that a pipe in the file's place cannot hold the open up; it makes no
    // difference to an ordinary file.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        problem = ReadFailure(errno);
        return false;
    }
    struct stat info {};
    if (!ReadableType(::fstat(file.get(), &info), info, problem)) return false;
    std::string data;
    int error = 0;
    if (!ReadAll(file.get(), data, error)) {
        problem = ReadFailure(error);
        return false;
    }
    contents = std::move(data);
    return true;
}

bool OpenForReading(const std::string& path, std::ifstream& in, std::string& problem) {
    struct stat info {};
    if (!ReadableType(::stat(path.c_str(), &info), info, problem)) return false;
    errno = 0;
    in.open(path, std::ios::binary);
    if (!in.is_open()) {
        problem = ReadFailure(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem) {
    std::string target;
    int error = 0;
    if (!FollowLinks(path, target, error)) {
        problem = WriteFailure(error);
        return false;
    }
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) {
        problem = WriteFailure(EISDIR);
        return false;
    }
    // A pipe or a device in the file's place is someone's on purpose: a rename would put an
    // ordinary file where it was.
    if (hadOld && !S_ISREG(old.st_mode)) {
        problem = "it is not an ordinary file";
        return false;
    }
    std::string temporary;
    Descriptor file(CreateTemporary(target, temporary));
    if (file.get() < 0) {
        problem = WriteFailure(errno);
        return false;
    }
    // The new file keeps the old one's permissions; if that fails it still has the usual ones.
    if (hadOld) ::fchmod(file.get(), old.st_mode & 07777);
    bool done = WriteAll(file.get(), contents) && ::fsync(file.get()) == 0;
    error = errno;
    if (!file.Close() && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        problem = WriteFailure(error);
        return false;
    }
    SyncFolderOf(target);
    RemoveLeftoverTemporaries(target);
    return true;
}

}  // namespace platform
