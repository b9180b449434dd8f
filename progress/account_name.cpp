/*
 * Looks up the passwd entry of the process's real user and turns its comment field into a display
 * name. AccountFullName owns the buffer that the entry's strings point into, so the name is built
 * before that buffer goes away. FullNameFromGecos works only on the text it is given.
 */
#include "progress/account_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>

namespace progress {

namespace {

// A comment field is the system administrator's free text: a bound keeps a pathological one
// from reaching the page at all.
constexpr std::size_t kLongestEntry = 1 << 20;

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

std::string FullNameFromGecos(std::string_view gecos, std::string_view login) {
    const std::string_view field = gecos.substr(0, gecos.find(','));
    std::string name;
    bool space = false;
    for (const char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ' || c == '\t') {
            // A blank is only remembered here and written before the next kept character, so "
            // Ann \t Lee " gives "Ann Lee". Tabs must be caught before the control-character test,
            // which would drop them and join the words.
            space = !name.empty();
            continue;
        }
        if (IsControl(byte)) continue;
        if (space) name += ' ';
        space = false;
        if (c == '&' && !login.empty()) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(login[0])));
            name += login.substr(1);
        } else {
            name += c;
        }
    }
    return name;
}

std::string AccountFullName() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    for (;;) {
        const int failed = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small: it doubles, 1024 to 2048 and so on, and the call
        // is repeated until the size reaches kLongestEntry.
        if (failed != ERANGE || buffer.size() >= kLongestEntry) {
            if (failed != 0 || found == nullptr || found->pw_gecos == nullptr) return "";
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return FullNameFromGecos(found->pw_gecos, found->pw_name ? found->pw_name : "");
}

}  // namespace progress
