// Draws an SVG picture at the sizes it is usually shown at, when the program is built, as the
// raw premultiplied ARGB32 the program reads back (platform/prerendered_picture.h):
//   prerender_picture logo.svg 315x350 logo-315x350.argb32
// It draws the way the program draws a size it has not stored (platform/picture_drawing.h),
// on Qt's offscreen platform, so it needs no display.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/picture_drawing.h"

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 4 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: prerender_picture PICTURE.svg WIDTHxHEIGHT OUT.argb32\n", stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QImage drawn =
        width > 0 && height > 0 && width <= 4096 && height <= 4096
            ? platform::DrawPicture(QString::fromLocal8Bit(argv[1]), {width, height})
            : QImage();
    if (drawn.isNull()) {
        std::fprintf(stderr, "prerender_picture: cannot draw \"%s\" at %s\n", argv[1], argv[2]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[3]));
    const auto bytes = reinterpret_cast<const char*>(drawn.constBits());
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(bytes, drawn.sizeInBytes()) != drawn.sizeInBytes()) {
        std::fprintf(stderr, "prerender_picture: cannot write \"%s\"\n", argv[3]);
        return 1;
    }
    return 0;
}
