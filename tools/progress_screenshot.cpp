// Renders the "Your progress" window for the README: the real program started from a
// temporary copy of the shipped data, with a week of a child's made-up results in its
// history (speeds that climb, a few keys that keep going wrong), the window opened as Ctrl+P
// opens it and grabbed as it stands.
//
// Usage: progress_screenshot OUTPUT_FOLDER (writes progress-window.png there).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "progress/history_clock.h"
#include "progress/history_database.h"
#include "progress/history_keeper.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"
#include "tests/support/year_of_typing.h"

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Seven days, each a little faster; "f", "j" and ";" go wrong most, "r" and "u" now and then.
void WriteWeek(const std::filesystem::path& folder) {
    progress::HistoryDatabase db(folder / progress::kHistoryFileName);
    const std::int64_t today = progress::NowMs();
    const std::string keys = "asdfghjkl;qwertyuiop";
    for (int day = 0; day < 7; ++day) {
        HeldHistory held;
        const std::int64_t at = today - (6 - day) * kDayMs;
        const std::string name = progress::LocalDay(at);
        for (int line = 0; line < 4; ++line) {
            held.results.push_back(
                {at + line * 60'000, MadeUpResult(2, 21, 5 + day + line % 2), 22, 3});
            held.results.push_back(
                {at + line * 60'000 + 1, MadeUpResult(3, 17, 5 + day * 2 + line), 18, 2});
        }
        held.results.push_back({at + 600'000, MadeUpResult(4, 90, 10 + day * 3), 0, 0});
        for (char key : keys) held.tallies[{name, 2, static_cast<int16_t>(key)}] = {12, 0};
        const struct {
            char expected, typed;
            int wrong;
        } trouble[] = {{'f', 'g', 6 - day / 2},
                       {'j', 'h', 5 - day / 2},
                       {';', 'l', 4},
                       {'r', 't', 2},
                       {'u', 'y', 1}};
        for (const auto& t : trouble) {
            held.tallies[{name, 2, static_cast<int16_t>(t.expected)}].wrong = t.wrong;
            for (int n = 0; n < t.wrong; ++n)
                held.wrongKeys.push_back({at, 2, t.expected, t.typed});
        }
        db.Write(held);
    }
}

}  // namespace

void ReportHarnessProblem(const std::string& problem) {
    std::fprintf(stderr, "progress_screenshot: %s\n", problem.c_str());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_screenshot OUTPUT_FOLDER\n");
        return 2;
    }
    const ProgramFolder folder;
    WriteWeek(folder.path());
    auto program = StartIn(folder.path());
    if (!program || !PassAboutBox(*program)) return 1;
    OpenProgressWindow(*program->main);
    progress::ProgressWindow* window = ProgressWindowOf(*program->main);
    if (!window) return 1;
    window->window()->resize(820, 760);  // room for both lines of switches
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    const QString out = QDir(argv[1]).filePath("progress-window.png");
    if (!window->window()->grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", out.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
