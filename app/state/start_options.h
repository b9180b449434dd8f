// How this run was asked to start, from the command line (app/command_line). Every field's
// default is the program as it starts with no argument.
#pragma once

#include "keyboard/keyboard_description.h"

struct StartOptions {
    double scale = 0;         // --scale N: 1 to 4 in quarters; 0: the remembered choice or the fit
    bool fullScreen = false;  // --full-screen: the main window full screen from the start
    // The keyboard taught; nullptr: the shipped US keyboard. No option chooses another yet.
    const KeyboardDescription* keyboard = nullptr;
};
