// svg_text_to_paths IN.svg OUT.svg: writes the SVG with each single-line <text> element
// replaced by a <path> of its glyph outlines, drawn in the face, weight, size and anchor it
// names, with its other attributes (fill, ...) kept; the rest of the file is copied as it is.
// The pictures are built so: the program then loads no face and lays out no text to draw
// them, and the sources stay editable. A build tool; it needs the faces installed.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QTransform>
#include <cstdio>
#include <cstdlib>

namespace {

// QtSvg draws text at 100 pixels and scales it down, so its outlines are these.
constexpr double kOutlinePixels = 100;

QString Number(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

QString PathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            data += "M" + Number(e.x) + " " + Number(e.y);
        } else if (e.isLineTo()) {
            data += "L" + Number(e.x) + " " + Number(e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            data += "C" + Number(e.x) + " " + Number(e.y) + " " + Number(c2.x) + " " +
                    Number(c2.y) + " " + Number(end.x) + " " + Number(end.y);
            i += 2;
        }
    }
    return data;
}

struct TextElement {
    double x = 0, y = 0, size = 0;
    QString family, weight, style, anchor;
    QString kept;  // the attributes a path keeps, as written
};

TextElement ReadAttributes(const QString& attributes) {
    static const QRegularExpression attribute("([\\w:-]+)\\s*=\\s*\"([^\"]*)\"");
    TextElement text;
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1), value = m.captured(2);
        if (name == "x")
            text.x = value.toDouble();
        else if (name == "y")
            text.y = value.toDouble();
        else if (name == "font-size")
            text.size = value.toDouble();
        else if (name == "font-family")
            text.family = value;
        else if (name == "font-weight")
            text.weight = value;
        else if (name == "font-style")
            text.style = value;
        else if (name == "text-anchor")
            text.anchor = value;
        else
            text.kept += " " + m.captured(0);
    }
    return text;
}

QString AsPath(const TextElement& text, const QString& content) {
    QFont font(text.family);
    font.setPixelSize(static_cast<int>(kOutlinePixels));
    font.setBold(text.weight == "bold" || text.weight.toInt() >= 600);
    font.setItalic(text.style == "italic" || text.style == "oblique");
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, content);
    double left = 0;
    const double width = QFontMetricsF(font).horizontalAdvance(content);
    if (text.anchor == "middle") left = -width / 2;
    if (text.anchor == "end") left = -width;
    const double scale = text.size / kOutlinePixels;
    QTransform place;
    place.translate(text.x, text.y);
    place.scale(scale, scale);
    place.translate(left, 0);
    return "<path" + text.kept + " d=\"" + PathData(place.map(glyphs)) + "\"/>";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: svg_text_to_paths IN.svg OUT.svg\n", stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "svg_text_to_paths: cannot read \"%s\"\n", argv[1]);
        return 1;
    }
    QString svg = QString::fromUtf8(in.readAll());
    static const QRegularExpression element("<text\\b([^>]*)>([^<]*)</text>");
    QString out;
    qsizetype copied = 0;
    for (auto it = element.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        const TextElement text = ReadAttributes(m.captured(1));
        if (text.family.isEmpty() || text.size <= 0) {
            std::fprintf(stderr, "svg_text_to_paths: %s: a <text> without a face or size\n",
                         argv[1]);
            return 1;
        }
        out += svg.mid(copied, m.capturedStart() - copied) + AsPath(text, m.captured(2));
        copied = m.capturedEnd();
    }
    out += svg.mid(copied);
    QFile result(QString::fromLocal8Bit(argv[2]));
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        result.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "svg_text_to_paths: cannot write \"%s\"\n", argv[2]);
        return 1;
    }
    return 0;
}
