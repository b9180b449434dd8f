// plinkety_bare_window [--size WIDTHxHEIGHT]: the floor bench/startup compares Plinkety with,
// a Qt 6 Widgets window holding one label, built with the same compiler and flags. --size
// gives it the size, in pixels, of the window it is compared with, since a larger window
// costs more to fill and to show. Built as plinkety_bare_window_sdl it also asks SDL for its
// version, so the binary keeps its link to SDL2 and start-up pays for mapping SDL's
// libraries, as a program linked with SDL does.
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstring>

#ifdef BARE_WINDOW_WITH_SDL
#include <SDL.h>
#endif

int main(int argc, char** argv) {
    int width = 320, height = 120;
    if (argc == 3 && std::strcmp(argv[1], "--size") == 0 &&
        std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "%s: --size takes WIDTHxHEIGHT, as 821x583\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QString title = QStringLiteral("Bare Qt window");
#ifdef BARE_WINDOW_WITH_SDL
    SDL_version version{};
    SDL_GetVersion(&version);
    title += QStringLiteral(" with SDL %1").arg(version.major);
#endif
    QLabel label(QStringLiteral("A bare window: one label."));
    label.setWindowTitle(title);
    label.setFixedSize(width, height);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return QApplication::exec();
}
