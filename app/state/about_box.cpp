// Builds frmAbout: the title panel, the friendly paragraph, the rights notice, the logo and
// the OK button. It calls no operation; its events are bound in app/events.
#include "app/state/about_box.h"

#include "app/state/layout_builder.h"
#include "app/state/screen_reader_names.h"
#include "platform/control.h"

namespace {

using layout::Make;
using layout::MakeMember;
namespace colours = platform::colours;
namespace fonts = layout::fonts;

// Seven lines, centred in the notice box.
constexpr const char* kRightsNotice =
    "Plinkety, version 1.0\n"
    "\u00A9 2024 Pebble & Puffin Studio\n"
    "Free to share, free to use.\n"
    "Please pass it on unchanged.\n"
    "Pebble & Puffin Studio\n"
    "www.pebblepuffin.example\n"
    "hello@pebblepuffin.example";

constexpr const char* kGiftParagraph =
    "Plinkety is our present to you: it is free, today and always. Have fun learning to type, "
    "and share Plinkety with all your friends! You will find more of our software for "
    "children on our web site.";

std::unique_ptr<platform::Window> MakeAboutFrame() {
    const platform::WindowLook look{"About Plinkety", 7035, 4995, colours::kLightGrey,
                                    layout::pictures::kWindowIcon};
    auto window = std::make_unique<platform::Window>(look);
    platform::Name(*window, "frmAbout");
    return window;
}

platform::FixedTextBox* MakeNotice(QWidget& box,
                                   platform::Group<platform::FixedTextBox, 0, 0>& group) {
    // Only ever read, so a box of fixed lines: it looks as the read-only text box and costs
    // far less to build and show in the first window of a run.
    const platform::FixedTextLook look{true, colours::kWhite, colours::kDarkBlue,
                                       fonts::kTimes12Bold};
    auto* notice = MakeMember(box, group, "Text2", 0, look, {2880, 2760, 4095, 2175});
    notice->SetText(kRightsNotice);
    return notice;
}

}  // namespace

AboutBox::AboutBox() : frmAbout(MakeAboutFrame()) {
    QWidget& box = *frmAbout;
    Command1 = Make(box, "Command1", layout::ButtonLook{"&OK", fonts::kSans825Bold},
                    {960, 3240, 975, 495});
    platform::FixedTextBox* notice = MakeNotice(box, Text2);

    const platform::PanelLook title{"Plinkety",
                                    colours::kDarkBlue,
                                    colours::kWhite,
                                    fonts::kComic1425Italic,
                                    platform::PanelText::kCentred,
                                    2};
    const platform::PanelLook gift{kGiftParagraph,
                                   colours::kDarkRed,
                                   colours::kYellow,
                                   fonts::kComic975Italic,
                                   platform::PanelText::kTopLeftWrapped,
                                   2};
    MakeMember(box, SSPanel1, "SSPanel1", 0, title, {2880, 120, 4095, 855});
    MakeMember(box, SSPanel1, "SSPanel1", 1, gift, {2880, 1080, 4095, 1575});
    Image1 =
        Make(box, "Image1", layout::ImageLook{layout::pictures::kLogo}, {120, 120, 2700, 3000});

    platform::SetTabOrder({notice, Command1});
    platform::SkipTabStop(*notice);
    NameForScreenReaders(*this);
}

AboutBox::~AboutBox() = default;
