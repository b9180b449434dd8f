// Controls drawn on their container's surface, behind every other control: the label, the
// shape (a plain or rounded rectangle), the line and the image (an SVG picture stretched to
// the control's size, read from the one drawn when the program was built where there is one).
// None of them takes the focus or reacts to the mouse.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/geometry.h"

namespace platform {

enum class LabelAlign { kLeft, kCentre, kRight };

struct LabelLook {
    std::string caption;
    Colour back = colours::kLightGrey;
    Colour text = colours::kBlack;
    FontSpec font;
    LabelAlign align = LabelAlign::kLeft;
};

class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QColor backColor READ backColor)
  public:
    Label(QWidget* parent, const LabelLook& look);
    void SetCaption(const std::string& caption);
    void Refresh();  // draw at once
    QString caption() const { return caption_; }
    QColor backColor() const { return back_; }

  private:
    QString caption_;
    QColor back_;
};

struct ShapeLook {
    bool rounded = false;
    Colour border = colours::kBlack;
    int borderWidth = 1;  // layout pixels
    bool filled = false;
    Colour fill = colours::kWhite;
};

class Shape : public QWidget {
    Q_OBJECT
  public:
    Shape(QWidget* parent, const ShapeLook& look);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ShapeLook look_;
};

// A straight line between two points given in twips of the container.
class Line : public QWidget {
    Q_OBJECT
  public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, Colour colour, int widthPixels);
    void FollowScreenScale();  // placed again at the current scale

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int x1_, y1_, x2_, y2_;
    QColor colour_;
    int width_;
};

class Image : public QWidget {
    Q_OBJECT
  public:
    Image(QWidget* parent, const std::string& svgResource);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString resource_;
    QImage cache_;  // drawn, or read, once per size
};

}  // namespace platform
