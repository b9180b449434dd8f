// A read-only box of fixed lines, for text that is only ever read: drawn as a read-only text
// box of the same look is drawn (its sunken frame, background, font, margin, line places and
// alignment, at every screen scale), but without an editable document, a cursor or scroll
// bars, so it is cheap to build and to show. Its text can be selected with the mouse and
// copied. It never scrolls: text that does not fit is cut off at the bottom.
#pragma once

#include <QFrame>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct FixedTextLook {
    bool centred = false;
    Colour back = colours::kWhite;
    Colour text = colours::kBlack;
    FontSpec font;
};

class FixedTextBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
  public:
    FixedTextBox(QWidget* parent, const FixedTextLook& look);
    ~FixedTextBox() override;
    void SetText(const std::string& text);  // UTF-8; "\n" ends a line
    QString text() const;
    void FollowScreenScale();  // the margin around the text, at the current scale

    // For the screen reader: the selected characters [start, end), none when equal, and
    // the place of a character or the character at a point, in the box's own pixels.
    int SelectionStart() const;
    int SelectionEnd() const;
    void Select(int start, int end);
    QRect CharacterRect(int offset) const;
    int OffsetAt(const QPoint& point) const;  // -1: no character there

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        int start = 0;  // its first character in the whole text
    };
    void Invalidate();
    const std::vector<Paragraph>& Laid() const;
    int OffsetNear(const QPoint& point) const;
    void SelectWordAt(int offset);
    void CopySelection(bool toSelectionBuffer) const;

    QString text_;
    bool centred_ = false;
    int margin_ = 0;  // pixels around the text, inside the frame
    mutable std::vector<Paragraph> paragraphs_;
    mutable bool laidOut_ = false;
    int anchor_ = 0;
    int position_ = 0;
    bool selecting_ = false;
};

}  // namespace platform
