// Plinkety: a touch-typing tutor for children. Starts from the folder of its executable,
// where its data files live, and runs until Exit or the main window is closed.
#include <QApplication>
#include <filesystem>

#include "app/startup.h"
#include "platform/sound.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdString());
    auto program = StartProgram(folder);
    if (!program) return 1;
    const int status = QApplication::exec();
    program.reset();
    platform::CloseAudio();
    return status;
}
