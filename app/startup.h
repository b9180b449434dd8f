// Bringing the program up: StartProgram does what main() does short of the event loop. It
// builds the About box, runs its start-up steps (centre it, find the folder, read the
// settings) and shows it. The main window is built, bound and loaded by the About box's first
// OK. Destroying the Program closes all its windows.
#pragma once

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "app/state/start_options.h"

// nullptr when start-up failed, after the error message was shown. The caller owns the
// QApplication, created before the call.
std::unique_ptr<Program> StartProgram(const std::filesystem::path& folder);
// The same, as the command line asked; the one above is this with no option given.
std::unique_ptr<Program> StartProgram(const std::filesystem::path& folder,
                                      const StartOptions& options);
