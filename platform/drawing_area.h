// The drawing area: a rectangle with a background colour and a font, on which text is printed
// at a current position, line by line or piece by piece, as on a page. It can take the focus
// and passes each typed character on; it is also a container for other controls.
//
// Positions are twips from the area's top-left corner. Printing a line leaves the position at
// the left edge, one text height further down; printing a piece leaves it just after the
// piece. Refresh repaints only what changed since the last paint, so an echo costs one cell.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct DrawingLook {
    Colour back = colours::kWhite;
    Colour text = colours::kBlack;
    FontSpec font;
};

class DrawingArea : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor)
    Q_PROPERTY(QString printedText READ printedText)
    Q_PROPERTY(int currentX READ currentX)
    Q_PROPERTY(int currentY READ currentY)
  public:
    DrawingArea(QWidget* parent, const DrawingLook& look);

    void Clear();                              // erases all text; position back to (0, 0)
    void Print(const std::string& text);       // text (UTF-8), then a line end
    void PrintPiece(const std::string& text);  // text with no line end
    void SetCurrentX(int twips);
    void SetCurrentY(int twips);
    int currentX() const { return x_; }
    int currentY() const { return y_; }
    int TextWidth(const std::string& text) const;   // twips, in the area's font
    int TextHeight(const std::string& text) const;  // twips, one line of the area's font
    int ScaleWidth() const;                         // twips across the area
    void Refresh();                                 // repaint now what changed

    QColor backColor() const { return back_; }
    QString printedText() const { return printed_; }

    // A typed character: the code of the key event's first character. Events with no text (a
    // Shift press on its own) are not passed on; nor are keys that a child control let through.
    std::function<void(int code)> onKeyPress;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Run {
        int x;  // twips
        int y;
        int width;  // twips, at the layout's own size, so it holds at every scale
        QString text;
    };
    const QFontMetrics& LayoutMetrics() const;
    int AddRun(const QString& text);  // its width in twips
    void MarkDirty(const QRect& pixels);

    QColor back_;
    QColor text_;
    QFontMetrics layoutMetrics_{QFont()};
    std::vector<Run> runs_;
    QString printed_;
    int x_ = 0;
    int y_ = 0;
    QRect dirty_;
    bool paintQueued_ = false;  // a paint of dirty_ is due when the event loop runs
};

}  // namespace platform
