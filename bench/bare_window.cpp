// plinkety_bare_window [--sdl]: the floor bench/startup compares Plinkety with, a Qt 6 Widgets
// window holding one label, built with the same compiler and flags. With --sdl it also asks
// SDL for its version, so the binary built as plinkety_bare_window_sdl keeps its link to SDL2
// and start-up pays for mapping SDL's libraries, as a program linked with SDL does.
#include <QApplication>
#include <QLabel>

#ifdef BARE_WINDOW_WITH_SDL
#include <SDL.h>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString title = QStringLiteral("Bare Qt window");
#ifdef BARE_WINDOW_WITH_SDL
    SDL_version version{};
    SDL_GetVersion(&version);
    title += QStringLiteral(" with SDL %1").arg(version.major);
#endif
    QLabel label(QStringLiteral("A bare window: one label."));
    label.setWindowTitle(title);
    label.setMinimumSize(320, 120);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return QApplication::exec();
}
