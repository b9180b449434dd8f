// A child let loose on the running program, drawn from a fixed seed: key presses of every
// printable character, Enter and the space bar into the control that holds the focus (often
// the key the program waits for, so lines and lessons get somewhere), and clicks on whichever
// buttons, check boxes and keys of the on-screen keyboard are shown and enabled. It never
// clicks Exit, nor presses a key that would, and never uses a window's close box: those end
// the run. It does not answer message boxes; a MessageAnswerer does.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"

class QWidget;

class RandomChild {
  public:
    RandomChild(Program& program, std::uint32_t seed);

    // Sends one event and returns when the program has handled it; says what it was.
    std::string Act();

    // Told what the next event is just before it is sent, so a hang can be named.
    std::function<void(const std::string& what)> announce;

  private:
    std::string PressKey();
    std::string ClickSomething();
    int DrawKey();
    QWidget* KeyboardWindow() const;
    std::vector<std::vector<QWidget*>> ClickableByKind() const;
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance_); }

    Program& program_;
    std::mt19937 chance_;
};
