// Starts Plinkety from another project's program through its core library: the About box
// comes up from the data folder given, and the program closes again.
#include <QApplication>
#include <cstdio>

#include "app/startup.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: plinkety_user DATA-FOLDER\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    const auto program = StartProgram(argv[1]);
    if (!program) return 1;
    std::puts("Plinkety started from another project.");
    return 0;
}
