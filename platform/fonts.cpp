/*
 * Turns the layout's font descriptions into QFonts and sizes them for the screen scale.
 * SetLayoutFont stores the unscaled point size as a dynamic property on the control.
 * RescaleLayoutFont and LayoutFont both start from that property, so a control without it keeps
 * its font as it is.
 */
#include "platform/fonts.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include "platform/screen_scale.h"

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

QFont MakeFont(const FontSpec& wanted) {
    // The layout's own face name is kept; the substitution table finds the installed twin.
    QFont font(QString::fromLatin1(wanted.face != nullptr ? wanted.face : "MS Sans Serif"));
    // Zero or negative points keep the size QFont starts with.
    if (wanted.points > 0) font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

}  // namespace platform

namespace platform {

namespace {

constexpr const char* kLayoutPoints = "layoutFontPoints";

}  // namespace

void SetLayoutFont(QWidget& control, const FontSpec& wanted) {
    QFont font = MakeFont(wanted);
    // Stored before scaling: at scale 2, 8.25 points stay 8.25 here while the font gets 16.5.
    control.setProperty(kLayoutPoints, font.pointSizeF());
    font.setPointSizeF(font.pointSizeF() * ScreenScale());
    control.setFont(font);
}

void RescaleLayoutFont(QWidget& control) {
    const QVariant points = control.property(kLayoutPoints);
    if (!points.isValid()) return;
    QFont font = control.font();
    // Worked out from the stored size, not the current one, so changes of scale never compound:
    // going from 2 to 1.5 gives 8.25 * 1.5, not 16.5 * 1.5.
    const double wanted = points.toDouble() * ScreenScale();
    if (font.pointSizeF() == wanted) return;
    font.setPointSizeF(wanted);
    control.setFont(font);
}

QFont LayoutFont(const QWidget& control) {
    QFont font = control.font();
    const QVariant points = control.property(kLayoutPoints);
    if (points.isValid()) font.setPointSizeF(points.toDouble());
    return font;
}

}  // namespace platform
