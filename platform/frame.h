// Containers with a caption or a face: the frame (a group box whose caption sits in its top
// border) and the 3-D panel (a raised face with a background colour and an optional caption).
// Children are placed in twips from the container's top-left corner.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/geometry.h"

namespace platform {

struct FrameLook {
    std::string caption;  // empty: no caption
    Colour back = colours::kLightGrey;
    Colour captionColour = colours::kBlack;
    FontSpec font;
};

class Frame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QColor backColor READ backColor)
  public:
    Frame(QWidget* parent, const FrameLook& look);
    void SetCaption(const std::string& caption);
    QString caption() const { return caption_; }
    QColor backColor() const { return back_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor back_;
    QColor captionColour_;
};

enum class PanelText { kCentred, kTopLeftWrapped };

struct PanelLook {
    std::string caption;
    Colour back = colours::kLightGrey;
    Colour text = colours::kBlack;
    FontSpec font;
    PanelText alignment = PanelText::kCentred;
    int bevelWidth = 2;
};

class Panel3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QColor backColor READ backColor)
  public:
    Panel3D(QWidget* parent, const PanelLook& look);
    void SetBackColour(Colour colour);  // repaints at once
    // The emphasised face of platform/emphasis.h instead of the background (repaints at once).
    void SetEmphasis(bool emphasised);
    bool emphasised() const { return emphasised_; }
    QString caption() const { return caption_; }
    QColor backColor() const { return back_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor back_;
    QColor text_;
    PanelText alignment_;
    int bevelWidth_;
    bool emphasised_ = false;
};

}  // namespace platform
