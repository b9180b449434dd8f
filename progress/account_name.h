// The full name of the account the program runs as, to fill in the child's name on the PDF:
// the first field of the passwd entry's comment (GECOS), with "&" standing for the login name
// as finger reads it. Plain C++; it asks the system once per call and keeps nothing.
#pragma once

#include <string>
#include <string_view>

namespace progress {

// The name a comment field gives, or "" when it gives none: its text up to the first comma,
// control characters dropped, spaces trimmed and run together.
std::string FullNameFromGecos(std::string_view gecos, std::string_view login);

// The current user's full name, or "" when the account has none (or no passwd entry).
std::string AccountFullName();

}  // namespace progress
