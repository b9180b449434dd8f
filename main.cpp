// Plinkety: a touch-typing tutor for children. Starts from the folder of its executable,
// where its data files live, and runs until Exit or the main window is closed.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/operations/command_line.h"
#include "app/startup.h"
#include "platform/font_configuration.h"
#include "platform/sound.h"

int main(int argc, char** argv) {
    // Read before the window system is reached, so --help works without a display.
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    std::fputs(line.output.c_str(), stdout);
    std::fputs(line.error.c_str(), stderr);
    if (!line.start) return line.status;

    platform::UseOwnFontConfiguration();  // before Qt first asks for a font
    // Qt sees only the program's name: every argument was ours, and none is Qt's to read.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The window's class on X11 and its id on Wayland name the menu entry, so the desktop
    // shows the entry's icon for the running window.
    QApplication::setApplicationName("plinkety");
    QGuiApplication::setDesktopFileName("example.pebblepuffin.plinkety");
    const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdString());
    auto program = StartProgram(folder, line.options);
    if (!program) return 1;
    const int status = QApplication::exec();
    program.reset();
    platform::CloseAudio();
    return status;
}
