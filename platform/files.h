// File access: the program's own folder, reading a whole file as bytes, and replacing a file
// so that a reader sees either the old contents or the new, never a part.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, followed by "/".
std::string ExecutableFolder();

// Reads in blocks of 1024 bytes. On failure returns false and says why in `problem`, in words
// a parent understands ("the file is missing", "it is a folder", "permission was refused").
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& problem);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`. On
// failure the old file is left as it was and `problem` says why.
bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem);

}  // namespace platform
