/*
 * Runs the current test a second time in a child process that has given up root. The parent makes
 * a scratch folder owned by the ordinary user, builds arguments and an environment that point into
 * it, and forks; the child changes user and runs the same program with a filter for this one test.
 * The parent then waits, reads the JSON result, removes the folder and turns status and result
 * into a pass, a skip or a failure. The run has to be started as root and from inside a running
 * test.
 */
#include "tests/support/as_ordinary_user.h"

#include "tests/support/program_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

namespace {

// The child's status when it could not become the ordinary user.
constexpr int kUserChangeRefused = 125;

struct Account {
    uid_t uid = 65534;
    gid_t gid = 65534;
};

// The numbers in Account stay in force when the names are unknown. A group called nogroup wins
// over the account's own group.
Account OrdinaryUser() {
    Account account;
    if (const passwd* user = ::getpwnam("nobody")) {
        account.uid = user->pw_uid;
        account.gid = user->pw_gid;
    }
    if (const group* users = ::getgrnam("nogroup")) account.gid = users->gr_gid;
    return account;
}

// A file the ordinary user cannot own would fail the test later, for a reason hard to see.
void GiveTo(const Account& account, const fs::path& path) {
    // lchown changes a link itself, not the file it points to.
    if (::lchown(path.c_str(), account.uid, account.gid) != 0)
        throw std::runtime_error("cannot give " + path.string() + " to the ordinary user");
}

// A folder only the ordinary user (and root) may enter, holding a copy of the shipped data.
fs::path MakeScratchFolder(const Account& account) {
    // mkdtemp writes over the six X's, so the text must be writable, and afterwards name holds the
    // real path.
    std::string name = (fs::temp_directory_path() / "plinkety-ordinary-user-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    const fs::path folder = name;
    fs::create_directories(folder / "source");
    fs::copy(fs::path(TestSourceFolder()) / "data", folder / "source" / "data",
             fs::copy_options::recursive);
    for (const fs::path& made : {folder / "home", folder / "tmp", folder / "runtime"})
        fs::create_directory(made);
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(folder / "runtime", fs::perms::owner_all);  // as Qt wants it
    // The recursive iterator does not yield the folder it starts from, so that one is handed over
    // separately.
    GiveTo(account, folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        GiveTo(account, entry.path());
    return folder;
}

// The environment of the child: this one, with its home, temporary and user folders moved
// into the scratch folder, where the ordinary user may write.
std::vector<std::string> ChildEnvironment(const fs::path& scratch) {
    const std::vector<std::pair<std::string, fs::path>> moved = {
        {"HOME", scratch / "home"},
        {"TMPDIR", scratch / "tmp"},
        {"XDG_CONFIG_HOME", scratch / "home" / ".config"},
        {"XDG_DATA_HOME", scratch / "home" / ".local" / "share"},
        {"XDG_CACHE_HOME", scratch / "home" / ".cache"},
        {"XDG_STATE_HOME", scratch / "home" / ".local" / "state"},
        {"XDG_RUNTIME_DIR", scratch / "runtime"},
        {kSourceCopyVariable, scratch / "source"},
    };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // Whole names are compared, so HOME does not catch a variable that merely begins with it.
        // Moved variables are left out here and added once below, so the child does not see two
        // values for one name.
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& [movedName, value] : moved) replaced = replaced || name == movedName;
        if (!replaced) environment.push_back(variable);
    }
    for (const auto& [name, value] : moved) environment.push_back(name + "=" + value.string());
    return environment;
}

// The pointers lead into the strings, so texts must outlive them and stay unchanged. The closing
// null marks the end of the list for fexecve.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string CurrentTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// Between fork and exec only system calls: the parent has other threads.
[[noreturn]] void BecomeTheUserAndRun(const Account& account, const fs::path& scratch, int program,
                                      char** arguments, char** environment) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // ends with the test program, as under its watchdog
    // The groups go first: after setuid the process no longer has the right to change them. A
    // failure of any step ends in a status of its own, which the parent turns into a skip.
    if (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0 ||
        ::chdir(scratch.c_str()) != 0)
        ::_exit(kUserChangeRefused);
    ::fexecve(program, arguments, environment);
    ::_exit(127);
}

int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// A missing file gives an empty string, which ReportOutcome counts as a test that did not finish.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The refused change is looked for first, as its status is also a non-zero exit. The failure
// message prints the raw wait status, so exit code 1 appears as 256.
void ReportOutcome(int status, const std::string& report) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUserChangeRefused) {
        GTEST_SKIP() << "running as root, and the system refused the change to the user nobody";
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "run as the user nobody, the test failed (status " << status
                      << "); its output is above";
        return;
    }
    // Exit status 0 is not enough: a filter that matches no test, or a test that skips itself,
    // ends with 0 too.
    if (report.find("\"result\": \"COMPLETED\"") == std::string::npos) {
        ADD_FAILURE() << "run as the user nobody, the test did not run to its end:\n" << report;
    }
}

}  // namespace

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

void RunThisTestAsAnOrdinaryUser() {
    const Account account = OrdinaryUser();
    const fs::path scratch = MakeScratchFolder(account);
    // Opened as root: the user may not be able to reach the program's folder by its path.
    const int program = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(program, 0) << "cannot open the test program itself";
    std::vector<std::string> argumentTexts = {
        fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + CurrentTestName(),
        "--gtest_output=json:" + (scratch / "tmp" / "result.json").string()};
    // Built before the fork, because allocating memory in the child could hang on a lock held by
    // another thread.
    std::vector<std::string> environmentTexts = ChildEnvironment(scratch);
    std::vector<char*> arguments = Pointers(argumentTexts);
    std::vector<char*> environment = Pointers(environmentTexts);

    // Puts the parent's earlier output ahead of the child's.
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        BecomeTheUserAndRun(account, scratch, program, arguments.data(), environment.data());
    }
    ::close(program);
    ASSERT_GT(child, 0) << "cannot start a child process";
    const int status = WaitFor(child);
    // Read before the folder that holds it is removed. Errors of the removal are ignored, so they
    // cannot hide the test's outcome.
    const std::string report = ReadText(scratch / "tmp" / "result.json");
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    ReportOutcome(status, report);
}
