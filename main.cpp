// Plinkety: a touch-typing tutor for children. Starts from the folder of its executable,
// where its data files live, and runs until Exit or the main window is closed.
#include <QApplication>
#include <filesystem>

#include "app/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto program = StartProgram(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    if (!program) return 1;
    return app.exec();
}
