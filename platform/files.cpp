#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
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

// A fresh file beside `path`; the counter and the process id keep two saves, or a leftover
// of a crashed run, from sharing a name.
int CreateTemporary(const std::string& path, std::string& temporary) {
    static int counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            path + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself survive a power cut. The new file is already in place, so a
// failure here is not worth reporting.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string ExecutableFolder() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
}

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
    if (::fstat(file.get(), &info) != 0) {
        problem = ReadFailure(errno);
        return false;
    }
    problem = TypeProblem(info.st_mode);
    if (!problem.empty()) return false;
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
    if (::stat(path.c_str(), &info) != 0) {
        problem = ReadFailure(errno);
        return false;
    }
    problem = TypeProblem(info.st_mode);
    if (!problem.empty()) return false;
    errno = 0;
    in.open(path, std::ios::binary);
    if (!in.is_open()) {
        problem = ReadFailure(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem) {
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) {
        problem = WriteFailure(EISDIR);
        return false;
    }
    std::string temporary;
    Descriptor file(CreateTemporary(path, temporary));
    if (file.get() < 0) {
        problem = WriteFailure(errno);
        return false;
    }
    // The new file keeps the old one's permissions; if that fails it still has the usual ones.
    if (hadOld) ::fchmod(file.get(), old.st_mode & 07777);
    bool done = WriteAll(file.get(), contents) && ::fsync(file.get()) == 0;
    int error = errno;
    if (!file.Close() && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        problem = WriteFailure(error);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

}  // namespace platform
