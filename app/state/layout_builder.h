// Turns one row of a window's layout table into a control: creates it in its container from
// its look, gives it its layout name and twip place, and hides it when the layout starts it
// hidden. Only the window builders use this; it binds no event and runs no operation.
#pragma once

#include <string>

#include "platform/buttons.h"
#include "platform/check_box.h"
#include "platform/control.h"
#include "platform/drawing_area.h"
#include "platform/fixed_text_box.h"
#include "platform/frame.h"
#include "platform/geometry.h"
#include "platform/group.h"
#include "platform/surface.h"
#include "platform/text_box.h"

namespace layout {

enum class Start { kVisible, kHidden };

// The standard button takes its caption and font as two arguments; the table wants one look.
struct ButtonLook {
    std::string caption;
    platform::FontSpec font;
};

struct ImageLook {
    std::string picture;  // resource path of the SVG
};

// The faces and sizes the layout uses.
namespace fonts {
inline constexpr platform::FontSpec kSans825Bold{"MS Sans Serif", 8.25, true, false};
inline constexpr platform::FontSpec kSans975Bold{"MS Sans Serif", 9.75, true, false};
inline constexpr platform::FontSpec kSans12Bold{"MS Sans Serif", 12, true, false};
inline constexpr platform::FontSpec kSans12BoldItalic{"MS Sans Serif", 12, true, true};
inline constexpr platform::FontSpec kCourier1575{"Courier New", 15.75, false, false};
inline constexpr platform::FontSpec kKeyCharacter{"Arial", 14.25, true, false};
inline constexpr platform::FontSpec kKeyWord{"Arial", 12, true, false};
inline constexpr platform::FontSpec kTimes12Bold{"Times New Roman", 12, true, false};
inline constexpr platform::FontSpec kComic1425Italic{"Comic Sans MS", 14.25, false, true};
inline constexpr platform::FontSpec kComic975Italic{"Comic Sans MS", 9.75, false, true};
}  // namespace fonts

namespace pictures {
inline constexpr const char* kWindowIcon = ":/pictures/window_icon.svg";
inline constexpr const char* kStop = ":/pictures/stop.svg";
inline constexpr const char* kHelp = ":/pictures/help.svg";
inline constexpr const char* kArrowLeft = ":/pictures/arrow_left.svg";
inline constexpr const char* kArrowRight = ":/pictures/arrow_right.svg";
inline constexpr const char* kRowArrow = ":/pictures/row_arrow.svg";
inline constexpr const char* kLogo = ":/pictures/logo.svg";
}  // namespace pictures

inline platform::Frame* Create(QWidget& in, const platform::FrameLook& look) {
    return new platform::Frame(&in, look);
}
inline platform::Panel3D* Create(QWidget& in, const platform::PanelLook& look) {
    return new platform::Panel3D(&in, look);
}
inline platform::Button* Create(QWidget& in, const ButtonLook& look) {
    return new platform::Button(&in, look.caption, look.font);
}
inline platform::Button3D* Create(QWidget& in, const platform::Button3DLook& look) {
    return new platform::Button3D(&in, look);
}
inline platform::CheckBox* Create(QWidget& in, const platform::CheckBoxLook& look) {
    return new platform::CheckBox(&in, look);
}
inline platform::DrawingArea* Create(QWidget& in, const platform::DrawingLook& look) {
    return new platform::DrawingArea(&in, look);
}
inline platform::TextBox* Create(QWidget& in, const platform::TextBoxLook& look) {
    return new platform::TextBox(&in, look);
}
inline platform::FixedTextBox* Create(QWidget& in, const platform::FixedTextLook& look) {
    return new platform::FixedTextBox(&in, look);
}
inline platform::Label* Create(QWidget& in, const platform::LabelLook& look) {
    return new platform::Label(&in, look);
}
inline platform::Shape* Create(QWidget& in, const platform::ShapeLook& look) {
    return new platform::Shape(&in, look);
}
inline platform::Image* Create(QWidget& in, const ImageLook& look) {
    return new platform::Image(&in, look.picture);
}

template <typename Control>
Control* Settle(Control* control, const platform::TwipRect& place, Start start) {
    platform::Place(*control, place);
    if (start == Start::kHidden) platform::Hide(*control);
    return control;
}

template <typename Look>
auto* Make(QWidget& container, const std::string& name, const Look& look,
           const platform::TwipRect& place, Start start = Start::kVisible) {
    auto* control = Create(container, look);
    platform::Name(*control, name);
    return Settle(control, place, start);
}

// A member of an indexed group, named "group(index)" and entered in the group.
template <typename Control, int First, int Last, typename Look>
Control* MakeMember(QWidget& container, platform::Group<Control, First, Last>& group,
                    const std::string& name, int index, const Look& look,
                    const platform::TwipRect& place, Start start = Start::kVisible) {
    Control* control = Create(container, look);
    platform::Name(*control, name, index);
    group.Set(index, control);
    return Settle(control, place, start);
}

}  // namespace layout
