// Checks on a message box the program opened and the answerer recorded.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/message_answerer.h"

// A warning box with `title` whose text names `file` and, unless it is nullptr, says `saying`.
void ExpectMessageAbout(const SeenMessage& message, const std::string& title,
                        const std::filesystem::path& file, const char* saying = nullptr);
