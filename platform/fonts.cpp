#include "platform/fonts.h"

#include <QString>

namespace platform {

void RegisterFontSubstitutions() {
    // Qt skips a substitute already listed for a face, so calling this twice changes nothing.
    struct Twin {
        const char* face;
        const char* installed;
    };
    static constexpr Twin kTwins[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},   {"Times New Roman", "Liberation Serif"},
        {"Comic Sans MS", "Comic Neue"},
    };
    for (const Twin& twin : kTwins) {
        QFont::insertSubstitution(QString::fromLatin1(twin.face),
                                  QString::fromLatin1(twin.installed));
    }
}

QFont MakeFont(const FontSpec& spec) {
    // The layout's own face name is kept; the substitution table finds the installed twin.
    QFont font(QString::fromLatin1(spec.face != nullptr ? spec.face : "MS Sans Serif"));
    if (spec.points > 0) font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

}  // namespace platform
