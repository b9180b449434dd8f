// The About box frmAbout: the program's title, a few friendly words, the publisher's rights
// notice and logo, and its OK button. It is the first window of a run and can be shown again
// from the main window's "Info?" button. Built here; its events are bound in app/events.
#pragma once

#include <memory>

#include "platform/buttons.h"
#include "platform/fixed_text_box.h"
#include "platform/frame.h"
#include "platform/group.h"
#include "platform/surface.h"
#include "platform/window.h"

struct AboutBox {
    AboutBox();
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    std::unique_ptr<platform::Window> frmAbout;           // owns the controls below
    platform::Button* Command1 = nullptr;                 // "&OK"
    platform::Group<platform::FixedTextBox, 0, 0> Text2;  // read-only, never scrolled
    platform::Group<platform::Panel3D, 0, 1> SSPanel1;
    platform::Image* Image1 = nullptr;
};
