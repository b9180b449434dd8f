#include "progress/progress.h"

#include "progress/history_keeper.h"

void AttachProgress(MainWindow& w, const std::filesystem::path& historyFolder) {
    w.results = std::make_unique<progress::HistoryKeeper>(historyFolder);
}

progress::HistoryKeeper* HistoryOf(MainWindow& w) {
    return dynamic_cast<progress::HistoryKeeper*>(w.results.get());
}
