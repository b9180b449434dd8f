// The text box: an editable (or read-only) field of one or several lines. Each typed
// character is offered to onKeyPress first, by reference: setting the code to 0 drops the key
// before the box sees it. Keys with no text (arrows, a Shift press) go to the box unasked.
// Tab and Shift+Tab move the focus, as in every other control, and never reach the box.
#pragma once

#include <QString>
#include <QTextEdit>
#include <functional>
#include <string>

#include "platform/geometry.h"

namespace platform {

struct TextBoxLook {
    bool readOnly = false;
    bool centred = false;
    bool verticalScrollBar = false;
    bool customColours = false;  // otherwise the platform's default field colours
    Colour back = colours::kWhite;
    Colour text = colours::kBlack;
    FontSpec font;
};

class TextBox : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
  public:
    TextBox(QWidget* parent, const TextBoxLook& look);
    void SetText(const std::string& text);  // UTF-8
    QString text() const { return toPlainText(); }
    int TextLength() const;    // characters
    void FollowScreenScale();  // the margin around the text, at the current scale
    // Shows the text only above `twips` from the box's top, scrolled so its last line stands
    // there, for a control laid over the box's lower part; the box itself stays where it is.
    // 0: the whole box again.
    void KeepTextAbove(int twips);

    std::function<void(int& code)> onKeyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PlaceViewport();
    int textAbove_ = 0;  // twips; 0: the whole box
};

}  // namespace platform
