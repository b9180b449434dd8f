// A running program in a temporary folder, past its About box, for tests that take lessons,
// practise keys and type drill lines as a child would: clicks on named controls and key
// presses into whichever control holds the focus. The clock moves 50 ms on every reading, so
// each half-second pause after a key step ends after a few readings.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/vocabulary.h"
#include "tests/support/fake_clock.h"
#include "tests/support/program_folder.h"
#include "tests/support/sound_log.h"

class LessonWindow : public testing::Test {
  protected:
    void SetUp() override;

    MainWindow& w() { return *program_->main; }
    QWidget* window() const;
    QWidget* Control(const std::string& name) const;
    QWidget* Control(const std::string& group, int index) const;
    void ClickControl(const std::string& name);

    void OpenLesson(int index);  // Learn Keyboard, then cmdLearn(index)
    void Next() { ClickControl("cmdNext(1)"); }
    void Previous() { ClickControl("cmdNext(0)"); }
    void GoToLayoutPage(int page);  // from a freshly opened Keyboard Layout lesson

    // Key presses as the keyboard sends them: Enter and the space bar by their keys, any other
    // character with its text (and Shift held where it needs it).
    QWidget* Focused() const;
    void Press(int code);  // into the focused control
    void PressInto(QWidget* control, int code);
    void PressExpected(int times = 1);

    // Types each expected key (and clicks the OK under a Shift message) until `reached` holds;
    // false when the lesson stops asking for keys first or runs far too long.
    bool PressUntil(const std::function<bool()>& reached);

    QString Display() const;
    int ArrowTop() const;
    bool ArrowSeen() const;
    bool KeyLit(int code) const;      // the key button of a character
    bool ButtonLit(int index) const;  // cmdKey(index): 87 Enter, 88 left Shift, 99 right Shift
    bool SpaceLit() const;
    bool HomeKeysLit() const;                       // all eight
    bool HomeKeysUnlit() const;                     // none of the eight
    bool LessonButtonsEnabled(bool enabled) const;  // all five cmdLearn are so
    std::vector<std::string> Sounds() const { return sounds_.Names(); }
    PlayedSound LastSound() const {
        return sounds_.played().empty() ? PlayedSound{"none", -1} : sounds_.played().back();
    }

    ProgramFolder folder_;
    FakeClock clock_{1'000'000, 50};
    SoundLog sounds_;
    std::unique_ptr<Program> program_;
};

using key::kEnterButton;
using key::kLeftShiftButton;
using key::kRightShiftButton;
