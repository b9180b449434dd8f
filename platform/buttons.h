// Push buttons: the standard button, and the 3-D button of the control pack, which draws a
// raised bevel, a caption in a colour and size set at run time, and an optional picture.
// An "&" in a caption is not drawn: it underlines the next letter, the button's access key.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "platform/geometry.h"

class QPainter;

namespace platform {

class Button : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
  public:
    Button(QWidget* parent, const std::string& caption, const FontSpec& font);
    QString caption() const { return text(); }
    std::function<void()> onClick;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

struct Button3DLook {
    std::string caption;
    int bevelWidth = 2;  // pixels of raised edge
    FontSpec font;
    std::string picture;  // a Qt resource path of an SVG, or empty
};

class Button3D : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QColor captionColor READ captionColor)
    Q_PROPERTY(double captionFontSize READ captionFontSize)
  public:
    Button3D(QWidget* parent, const Button3DLook& look);

    // Each repaints the button at once, so the child sees the change even when the UI thread
    // then blocks in a pause or a waiting sound.
    void SetCaptionColour(Colour colour);
    void SetCaptionFontSize(double points);
    void SetCaptionLook(Colour colour, double points);  // both, with a single repaint
    // A strong dark face inside a thick black border instead of the grey bevel, for a key that
    // must be seen whatever the eyes (repaints at once); off by default.
    void SetEmphasis(bool emphasised);
    bool emphasised() const { return emphasised_; }

    QString caption() const { return text(); }
    QColor captionColor() const { return captionColour_; }
    double captionFontSize() const { return captionPoints_; }
    int bevelWidth() const { return bevelWidth_; }

    std::function<void()> onClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

  private:
    QRect DrawPicture(QPainter& painter, const QRect& content, int captionHeight);

    int bevelWidth_;
    bool emphasised_ = false;
    QColor captionColour_;
    double captionPoints_;
    QString picture_;
    struct PaintedLook {
        QSize size;
        qreal ratio = 0;
        QRgb colour = 0;
        double points = 0;
        bool down = false;
        bool enabled = false;
        bool focus = false;
        bool emphasised = false;
        QPixmap pixmap;
        bool SameAs(const PaintedLook& other) const;
    };
    void PaintFace(QPainter& painter);
    std::array<PaintedLook, 2> looks_;
    int nextLook_ = 0;

    QPixmap pictureCache_;  // rendered once for the room and screen it had
    QSize pictureRoom_;
    qreal pictureRatio_ = 0;
};

}  // namespace platform
