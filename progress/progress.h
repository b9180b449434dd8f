// The progress history of a run and its window, attached to the main window as it is loaded.
// The history file is neither opened nor made until the first result; the window's code runs
// only when it is first asked for. The activities know nothing of this folder: they tell the
// main window's result keeper (app/operations/results.h), which is what this attaches.
#pragma once

#include <filesystem>
#include <functional>

#include "app/state/main_window.h"

namespace progress {
class HistoryKeeper;
class ProgressWindow;
}  // namespace progress

// `historyFolder` holds progress.sqlite; `practise` is what "Practise these keys" does.
void AttachProgress(MainWindow& w, const std::filesystem::path& historyFolder,
                    std::function<void(MainWindow&)> practise = nullptr);

// Shows "Your progress", read afresh: Ctrl+P in the main window, the link atop the help.
void OpenProgressWindow(MainWindow& w);

// The history attached to `w`, and its window once it has been shown; nullptr otherwise.
progress::HistoryKeeper* HistoryOf(MainWindow& w);
progress::ProgressWindow* ProgressWindowOf(MainWindow& w);
