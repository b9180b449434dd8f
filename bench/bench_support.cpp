#include "bench/bench_support.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/support/harness_problem.h"
#include "tests/support/running_program.h"

namespace bench {

namespace {

// A start-up, or a press, that has not painted by then never will.
constexpr auto kPaintPatience = std::chrono::seconds(5);
// Events may queue more events; this many passes always empty the queue of a key press.
constexpr int kMostDrainPasses = 50;

// Counts what the event loop delivers, and notes a paint of the window being watched.
class EventWatch : public QObject {
  public:
    static EventWatch& Get() {
        static EventWatch* const watch = [] {
            auto* created = new EventWatch;
            qApp->installEventFilter(created);
            return created;
        }();
        return *watch;
    }

    std::uint64_t delivered = 0;
    QWidget* watched = nullptr;
    bool watchedPainted = false;
    bool answerMessages = false;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        ++delivered;
        if (event->type() == QEvent::Paint && watched != nullptr && receiver == watched) {
            watchedPainted = true;
        }
        if (answerMessages && event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(receiver)) Answer(box);
        }
        return false;
    }

  private:
    // Once its own event loop runs, which the box starts right after showing itself.
    static void Answer(QMessageBox* box) {
        std::fprintf(stderr, "The program said: %s\n", qPrintable(box->text()));
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
    }
};

}  // namespace

std::unique_ptr<Run> StartAtAboutBox(const char* settings) {
    auto run = std::make_unique<Run>();
    if (settings != nullptr) run->folder.Write("plinkety.ini", settings);
    run->program = StartIn(run->folder.path());
    if (!run->program || !WaitUntilPainted(run->program->about->frmAbout.get())) return nullptr;
    return run;
}

std::unique_ptr<Run> StartAtMainWindow(const char* settings) {
    auto run = StartAtAboutBox(settings);
    if (!run) return nullptr;
    if (!PassAboutBox(*run->program) || !WaitUntilPainted(run->program->main->frmType.get())) {
        return nullptr;
    }
    return run;
}

void Drain() {
    EventWatch& watch = EventWatch::Get();
    for (int pass = 0; pass < kMostDrainPasses; ++pass) {
        const std::uint64_t before = watch.delivered;
        QCoreApplication::processEvents();
        if (watch.delivered == before) return;
    }
}

bool WaitUntilPainted(QWidget* window) {
    if (window == nullptr) return false;
    EventWatch& watch = EventWatch::Get();
    watch.watched = window;
    watch.watchedPainted = false;
    const auto giveUp = Clock::now() + kPaintPatience;
    while (!watch.watchedPainted && Clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    watch.watched = nullptr;
    if (!watch.watchedPainted) return false;
    Drain();  // the window's children are painted in the same pass, after the window itself
    return true;
}

void AnswerMessageBoxes() {
    EventWatch::Get().answerMessages = true;
}

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Samples::Percentile(double fraction) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

void Samples::Report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "_p50"] = Percentile(0.50);
    state.counters[prefix + "_p99"] = Percentile(0.99);
}

benchmark::internal::Benchmark* RegisterTimed(const char* name, void (*function)(benchmark::State&),
                                              benchmark::TimeUnit unit, const RunLength& length,
                                              Counts counts) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    benchmark->UseManualTime()->Unit(unit);
    if (!length.libraryDecides) benchmark->Iterations(length.quick ? counts.quick : counts.full);
    return benchmark;
}

}  // namespace bench

// A benchmark goes on where it can; the problem is printed beside its figures.
void ReportHarnessProblem(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
}
