// File access: reading a whole file as bytes, opening a file for
// the field reader, and replacing a file so that a reader sees either the old contents or the
// new, never a part. The `problem` texts are written for a parent, to be put into a sentence
// that names the file.
#pragma once

#include <fstream>
#include <string>

namespace platform {

// Reads in blocks of 1024 bytes. On failure returns false, empties `contents` and `problem`
// says why, to follow the file's name: "is missing", "is a folder, not a file", "is not an
// ordinary file", "could not be read: permission was refused".
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& problem);

// Opens an ordinary file for reading; anything else (a folder, a pipe that would wait for a
// writer) is refused. On failure `problem` says why, as ReadWholeFile does.
bool OpenForReading(const std::string& path, std::ifstream& in, std::string& problem);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`. When
// `path` is a symbolic link, the file the link leads to is replaced, in its own folder, and
// the link is kept. After a save, the temporary files that saves cut short left beside the
// file are removed. On failure the old file is left as it was, the temporary file is gone and
// `problem` says why, to follow "because": "permission to write in its folder was refused",
// "the disk is full", "its folder does not exist", "there is a folder in its place", "it is
// not an ordinary file" (a pipe or a device, which is left as it is).
bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem);

}  // namespace platform
