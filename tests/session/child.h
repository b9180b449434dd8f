// A child in front of the running program: what is on the screen (the display's text, the lit
// keys, the row arrow, the ticked boxes) and what the child does (types into whatever holds the
// focus, clicks what is shown, presses Tab). It reads nothing but the controls' own properties, so
// a story told with it checks only what a child would see and hear.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <ostream>
#include <set>
#include <string>

#include "platform/vocabulary.h"
#include "tests/support/keys.h"

// Lets the test's messages show a text as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace session {

using key::kEnter;
using key::kEnterButton;
using key::kLeftShiftButton;
using key::kRightShiftButton;
using key::kSpace;

// Lesson rows, as the row boxes and lessons number them.
enum LessonRow { kHomeRow = 1, kTopRow = 2, kBottomRow = 3, kNumberRow = 4, kSpaceRow = 5 };

class Child {
  public:
    explicit Child(QWidget* window);

    QWidget* Control(const std::string& name) const;
    QWidget* Control(const std::string& group, int index) const;
    void ClickOn(const std::string& name);  // fails the test when it is not on the screen
    void TabTo(const std::string& name);    // Tab until the control has the focus
    QWidget* Focused() const;               // where a key press goes
    void Press(int code);                   // one key, into the focused control
    void PressShiftAlone();                 // Shift pressed and let go, no other key
    void Type(const std::string& text);
    // A key pressed while the program is busy: it waits in the queue for the window to listen.
    void PressWhileBusy(int code);
    void Wait();  // lets the window handle what waits in its queue

    QString Display() const;  // every piece printed since the display was last cleared
    QStringList DisplayLines() const;
    QString LastDisplayLine() const;
    bool Ticked(const std::string& box) const;

    int ButtonFor(int code) const;  // the cmdKey index whose cap types the character
    static LessonRow RowOfButton(int button);
    int RowTop(LessonRow row) const;      // where the arrow points for that row, in twips
    bool ButtonLit(int button) const;     // yellow caption at the lit size
    bool ButtonNormal(int button) const;  // black caption at the normal size
    std::set<int> LitButtons() const;     // every cmdKey with a yellow caption
    bool SpaceLit() const;
    bool ArrowSeen() const;
    int ArrowTop() const;

  private:
    QWidget* window_;
    int buttonOf_[128] = {};
};

}  // namespace session
