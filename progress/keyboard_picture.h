// The on-screen keyboard as the child knows it, taken from the main window once: each key's
// place (twips) and face, and which key types each character. The heat map draws this, so the
// picture is the same keyboard, key for key. Plain data: no widget is kept.
#pragma once

#include <string>
#include <vector>

#include "app/state/main_window.h"
#include "platform/geometry.h"
#include "progress/keys_shown.h"

namespace progress {

struct KeyFace {
    int button = 0;  // cmdKey index, or kSpaceBar
    platform::TwipRect place;
    std::string caption;
};

struct KeyboardPicture {
    std::vector<KeyFace> faces;
    int width = 0;  // twips: the keyboard's own area
    int height = 0;
};

KeyboardPicture TakeKeyboardPicture(const MainWindow& w);

}  // namespace progress
