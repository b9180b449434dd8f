// Renders every screen of Plinkety to PNG files for the README, so a parent sees the program
// before starting it. It starts the real program from a temporary copy of the shipped data
// files and drives it as a child would, with clicks and key presses, grabbing each window as it
// stands. It reads the screen's own texts to know what to type, so any drill line will do.
//
// Usage: screenshots OUTPUT_FOLDER (the pictures are written there; the folder must exist).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/startup.h"
#include "platform/ticks.h"
#include "tests/support/keys.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"

namespace {

// The program's clock: each look moves it a little, so a pause still ends; the tour moves it
// on by hand to give each line and attempt a child's typing time.
std::uint32_t clockNow = 1'000'000;

void AdvanceClock(std::uint32_t ms) {
    clockNow += ms;
}

struct Tour {
    QString out;
    std::unique_ptr<Program> program;

    QWidget* Main() const { return program->main->frmType.get(); }
};

QWidget* Control(QWidget* window, const QString& name) {
    auto* control = window->findChild<QWidget*>(name);
    if (control == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return control;
}

void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void ClickOn(QWidget* window, const QString& name) {
    QWidget* control = Control(window, name);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    Settle();
}

// One key press where the window's focus is, as a keyboard sends it.
void Press(QWidget* window, QChar c) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    PressKey(target, c.unicode());
    Settle();
}

void Type(QWidget* window, const QString& text) {
    for (QChar c : text) Press(window, c);
}

QStringList DisplayLines(const Tour& tour) {
    return Control(tour.Main(), "picDisplay")->property("printedText").toString().split('\n');
}

// The key a prompt "Press X three times: " asks for.
QChar PromptedKey(const Tour& tour) {
    const QString prompt = DisplayLines(tour).last();
    const QString name = prompt.section(' ', 1, 1);
    return name == "Enter" ? QChar('\r') : name.at(0);
}

void Shot(const Tour& tour, QWidget* window, const char* name) {
    Settle();
    const QString path = QDir(tour.out).filePath(name);
    if (!window->grab().save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
}

void AboutAndMenu(Tour& tour) {
    QWidget* about = tour.program->about->frmAbout.get();
    Shot(tour, about, "about-box.png");
    ClickOn(about, "Command1");
    if (!tour.program->main) throw std::runtime_error("the main window did not open");
    Shot(tour, tour.Main(), "menu.png");
}

// The home position page of the Keyboard Layout lesson, and the first key step of the Home
// Row lesson with two presses echoed.
void Lessons(Tour& tour) {
    QWidget* w = tour.Main();
    ClickOn(w, "cmdMenu(0)");
    ClickOn(w, "cmdLearn(0)");
    for (int page = 1; page < 8; ++page) ClickOn(w, "cmdNext(1)");
    Shot(tour, w, "lesson-page.png");
    ClickOn(w, "cmdStop(0)");

    ClickOn(w, "cmdLearn(1)");
    ClickOn(w, "cmdNext(1)");
    ClickOn(w, "cmdNext(1)");
    const QChar key = PromptedKey(tour);
    Press(w, key);
    Press(w, key);
    Shot(tour, w, "row-lesson-key-step.png");
    ClickOn(w, "cmdStop(0)");
    ClickOn(w, "cmdStop(0)");
}

void Practice(Tour& tour) {
    QWidget* w = tour.Main();
    ClickOn(w, "cmdMenu(1)");
    ClickOn(w, "cmdOK");
    Press(w, PromptedKey(tour));
    Shot(tour, w, "keyboard-practice.png");
    ClickOn(w, "cmdStop(1)");
}

QString StartDrillLine(const Tour& tour) {
    ClickOn(tour.Main(), "cmdOK");
    const QStringList lines = DisplayLines(tour);
    if (lines.size() < 2) throw std::runtime_error("no drill line on the display");
    return lines[1];
}

// About half of the line, stopping before a capital or an upper sign if one follows, so the
// picture shows a key lit together with its Shift key.
int HalfWay(const QString& line) {
    for (int i = line.size() / 2; i < line.size(); ++i) {
        if (NeedsShift(line[i].unicode())) return i;
    }
    int i = line.size() / 2;
    while (i < line.size() && line[i] == ' ') ++i;
    return i;
}

// The parent's Ctrl+plus or Ctrl+minus, a quarter of the size each.
void Rescale(QWidget* window, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(window, key, Qt::ControlModifier);
    Settle();
}

void Drills(Tour& tour) {
    QWidget* w = tour.Main();
    ClickOn(w, "cmdMenu(2)");
    ClickOn(w, "chkRow(1)");  // the Top row too, and capitals
    ClickOn(w, "chkUC");
    const QString characters = StartDrillLine(tour);
    Type(w, characters.left(HalfWay(characters)));
    Shot(tour, w, "character-drill.png");
    Rescale(w, Qt::Key_Plus, 4);  // twice the size, as on a 1920 x 1080 screen
    Shot(tour, w, "character-drill-scale-2.png");
    Rescale(w, Qt::Key_Minus, 4);
    ClickOn(w, "cmdStop(1)");

    ClickOn(w, "cmdMenu(3)");
    const QString words = StartDrillLine(tour);
    Type(w, words);
    AdvanceClock(750 + 500 * static_cast<std::uint32_t>(words.size()));  // 24 words a minute
    Press(w, '\r');
    Shot(tour, w, "word-drill-result.png");
    ClickOn(w, "cmdStop(1)");
}

void TimedDrill(Tour& tour) {
    QWidget* w = tour.Main();
    ClickOn(w, "cmdMenu(4)");
    const QString text = "The sun is out. We can go to the park and play on the swings!";
    Type(w, text);
    AdvanceClock(750 + 600 * static_cast<std::uint32_t>(text.size()));  // 20 words a minute
    Press(w, '\r');
    Shot(tour, w, "timed-result.png");
    ClickOn(w, "cmdStop(2)");
}

void Help(Tour& tour) {
    ClickOn(tour.Main(), "cmdHelp(0)");
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "helpViewer" && window->isVisible()) {
            Shot(tour, window, "help-viewer.png");
            window->close();
            return;
        }
    }
    throw std::runtime_error("Help opened no help window");
}

int TakeTheTour(Tour& tour) {
    try {
        AboutAndMenu(tour);
        Lessons(tour);
        Practice(tour);
        Drills(tour);
        TimedDrill(tour);
        Help(tour);
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "screenshots: %s\n", problem.what());
        return 1;
    }
    ClickOn(tour.Main(), "cmdExit");
    return 0;
}

}  // namespace

void ReportHarnessProblem(const std::string& problem) {
    std::fprintf(stderr, "screenshots: %s\n", problem.c_str());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 || !QDir(argv[1]).exists()) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER (an existing folder)\n");
        return 2;
    }
    const ProgramFolder folder;  // throws, and so ends the tour, when it cannot be made
    SetTickSource([] { return clockNow += 10; });

    // The layout's own size, whatever the screen, so the pictures match from run to run.
    StartOptions options;
    options.scale = 1;
    Tour tour{QString::fromLocal8Bit(argv[1]), StartIn(folder.path(), options)};
    if (!tour.program) return 1;
    int status = 0;
    QTimer::singleShot(0, [&] {
        status = TakeTheTour(tour);
        if (status != 0) QCoreApplication::exit(status);
    });
    const int loopStatus = QApplication::exec();
    return status != 0 ? status : loopStatus;
}
