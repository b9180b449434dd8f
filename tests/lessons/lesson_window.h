// A running program in a temporary folder, past its About box, for tests that take lessons,
// practise keys and type drill lines as a child would: clicks on named controls and key
// presses into whichever control holds the focus. The clock moves 50 ms on every reading, so
// each half-second pause after a key step ends after a few readings.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/vocabulary.h"
#include "tests/support/fake_clock.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

class LessonWindow : public testing::Test {
  protected:
    void SetUp() override;

    MainWindow& w() const { return run_.w(); }
    QWidget* window() const { return run_.window(); }
    QWidget* Control(const std::string& name) const { return run_.Control(name); }
    QWidget* Control(const std::string& group, int index) const {
        return run_.Control(group, index);
    }
    void ClickControl(const std::string& name) { run_.ClickShown(name); }

    void OpenLesson(int index);  // Learn Keyboard, then cmdLearn(index)
    void Next() { ClickControl("cmdNext(1)"); }
    void Previous() { ClickControl("cmdNext(0)"); }
    void GoToLayoutPage(int page);  // from a freshly opened Keyboard Layout lesson

    // Key presses as the keyboard sends them, into the focused control or a given one.
    QWidget* Focused() const { return run_.Focused(); }
    void Press(int code) { PressInto(Focused(), code); }
    void PressInto(QWidget* control, int code);
    void PressExpected(int times = 1);

    // Types each expected key (and clicks the OK under a Shift message) until `reached` holds;
    // false when the lesson stops asking for keys first or runs far too long.
    bool PressUntil(const std::function<bool()>& reached);

    QString Display() const { return run_.Display(); }
    int ArrowTop() const { return run_.ArrowTop(); }
    bool ArrowSeen() const { return run_.ArrowSeen(); }
    bool KeyLit(int code) const;                                 // the key button of a character
    bool ButtonLit(int index) const { return run_.Lit(index); }  // cmdKey(index), as key::
    bool SpaceLit() const { return run_.SpaceLit(); }
    bool HomeKeysLit() const;                       // all eight
    bool HomeKeysUnlit() const;                     // none of the eight
    bool LessonButtonsEnabled(bool enabled) const;  // all five cmdLearn are so
    std::vector<std::string> Sounds() const { return sounds_.Names(); }
    PlayedSound LastSound() const {
        return sounds_.played().empty() ? PlayedSound{"none", -1} : sounds_.played().back();
    }

    // The clock and the sound log are in place before the program starts.
    FakeClock clock_{1'000'000, 50};
    SoundLog sounds_;
    RunningProgram run_;
};

using key::kEnterButton;
using key::kLeftShiftButton;
using key::kRightShiftButton;
