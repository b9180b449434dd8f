// The controls of frmType outside the keyboard: those placed directly in the window, and the
// contents of the help strip, the Choices menu, the speed frame, the three activity frames and
// the display. Each row of the layout is one call; groups with a regular pattern are loops.
// The stacking of these controls is set apart, in main_window.cpp, from the layout's order.
#include <algorithm>
#include <array>
#include <vector>

#include "app/state/layout_builder.h"
#include "app/state/main_window_parts.h"

namespace {

using layout::ButtonLook;
using layout::Make;
using layout::MakeMember;
using layout::Start;
using platform::Button3DLook;
using platform::CheckBoxLook;
using platform::FrameLook;
using platform::LabelAlign;
using platform::LabelLook;
using platform::ShapeLook;
namespace colours = platform::colours;
namespace fonts = layout::fonts;
namespace pictures = layout::pictures;

// Gives the arrow, Stop and activity-frame Help buttons one font and one second value, so a change
// here reaches them all. The strip's Help button has another second value and spells out its own
// look in BuildHelpStrip.
Button3DLook PictureButton(const char* caption, const char* picture) {
    return {caption, 2, fonts::kSans825Bold, picture};
}

FrameLook ActivityFrame(const char* caption) {
    return {caption, colours::kYellow, colours::kBlack, fonts::kSans12BoldItalic};
}

// The frames placed directly in the window.
void BuildFrames(MainWindow& w) {
    QWidget& win = *w.frmType;
    const FrameLook strip{"", colours::kBlue, colours::kBlack, platform::FontSpec{}};
    const FrameLook choices{"Choices", colours::kBlue, colours::kYellow, fonts::kSans12Bold};
    const FrameLook speed{"Your Speed", colours::kBlue, colours::kYellow, fonts::kSans12Bold};
    // Boxes are left, top, width and height in twips, measured from the parent's corner. This
    // strip and the menu are the frames that start visible; the speed frame overlaps the strip
    // (4440 to 7095 across, 5280 to 5895 down), so it starts hidden.
    w.fraHelp = Make(win, "fraHelp", strip, {2880, 5280, 4215, 855});
    w.fraMenu = Make(win, "fraMenu", choices, {3240, 960, 3375, 3615});
    w.fraSpeed = Make(win, "fraSpeed", speed, {4440, 5040, 3255, 855}, Start::kHidden);
    // The three activity frames take nearly the same place at the lower left, so showing one means
    // hiding the other two.
    w.fraDrill =
        Make(win, "fraDrill", ActivityFrame("Practice"), {135, 3630, 2535, 2895}, Start::kHidden);
    w.fraLearn = Make(win, "fraLearn", ActivityFrame("Learn Keyboard"), {120, 3600, 2535, 2895},
                      Start::kHidden);
    w.fraTime =
        Make(win, "fraTime", ActivityFrame("Timed Drill"), {120, 3480, 2535, 1455}, Start::kHidden);
}

// Where the child looks and types: the keyboard picture, the display, the timed drill's box,
// and the two OK buttons, which lie exactly on top of each other.
void BuildWorkArea(MainWindow& w) {
    QWidget& win = *w.frmType;
    const platform::DrawingLook keyboard{colours::kBlue, colours::kBlack, platform::FontSpec{}};
    const platform::DrawingLook page{colours::kWhite, colours::kBlack, fonts::kCourier1575};
    platform::TextBoxLook typing;
    typing.verticalScrollBar = true;
    typing.font = fonts::kCourier1575;
    w.picKeys = Make(win, "picKeys", keyboard, {0, 0, 9495, 3375}, Start::kHidden);
    // The display and the timed drill's box share their top left corner, 105 twips below the
    // keyboard picture (3480 against 3375), so they are alternatives, not neighbours.
    w.picDisplay = Make(win, "picDisplay", page, {3000, 3480, 6135, 2535}, Start::kHidden);
    w.txtTime = Make(win, "txtTime", typing, {3000, 3480, 6255, 2535}, Start::kHidden);

    const ButtonLook ok{"&OK", fonts::kSans975Bold};
    // One look serves both buttons; they remain separate controls, told apart by member and name.
    // Their box, 5640 to 6495 across, also covers parts of both page arrows, so OK and the arrows
    // do not fit on the window together.
    w.cmdOK = Make(win, "cmdOK", ok, {5640, 6120, 855, 495}, Start::kHidden);
    w.cmdOKPractice = Make(win, "cmdOKPractice", ok, {5640, 6120, 855, 495}, Start::kHidden);
}

// "Previous" right-aligned just left of the left arrow, "Next" just right of the right one.
void BuildPageButtons(MainWindow& w) {
    QWidget& win = *w.frmType;
    const LabelLook previous{"Previous", colours::kDarkRed, colours::kYellow, fonts::kSans12Bold,
                             LabelAlign::kRight};
    const LabelLook next{"Next", colours::kDarkRed, colours::kYellow, fonts::kSans12Bold,
                         LabelAlign::kLeft};
    // Index 0 is the previous page and 1 the next, for labels and arrows alike. The four stand 105
    // twips apart: this label ends at 3600 + 1695 = 5295 and the left arrow starts at 5400, ends
    // at 6015, and the right one starts at 6120.
    MakeMember(win, w.lblNext, "lblNext", 0, previous, {3600, 6240, 1695, 495}, Start::kHidden);
    MakeMember(win, w.cmdNext, "cmdNext", 0, PictureButton("", pictures::kArrowLeft),
               {5400, 6120, 615, 495}, Start::kHidden);
    MakeMember(win, w.cmdNext, "cmdNext", 1, PictureButton("", pictures::kArrowRight),
               {6120, 6120, 615, 495}, Start::kHidden);
    MakeMember(win, w.lblNext, "lblNext", 1, next, {6840, 6240, 975, 495}, Start::kHidden);
}

// The yellow rounded border round the Choices menu, and the blue backing of the activity
// frames on the left.
void BuildBackings(MainWindow& w) {
    QWidget& win = *w.frmType;
    const ShapeLook menuBorder{true, colours::kBlack, 5, true, colours::kYellow};
    const ShapeLook learnBacking{false, colours::kBlack, 5, true, colours::kBlue};
    // Leaves 360 twips round fraMenu on every side: the frame spans 3240 to 6615 across and the
    // border 2880 to 6975. Move or resize the two together.
    w.shpMenu = Make(win, "shpMenu", menuBorder, {2880, 600, 4095, 4335});
    // Sized from fraLearn, with 120 twips to spare on each side; fraDrill sits slightly lower and
    // further right, but still inside it.
    w.shpLearn = Make(win, "shpLearn", learnBacking, {0, 3480, 2775, 3135}, Start::kHidden);
}

void BuildHelpStrip(MainWindow& w) {
    QWidget& strip = *w.fraHelp;
    const ButtonLook info{"Info?", fonts::kSans825Bold};
    const ButtonLook exit{"E&xit", fonts::kSans825Bold};
    // The strip reads Help, Exit, Info? from left to right, at 240, 1560 and 2880: buttons 1095
    // wide, one every 1320 twips.
    w.Command1 = Make(strip, "Command1", info, {2880, 240, 1095, 495});
    w.cmdExit = Make(strip, "cmdExit", exit, {1560, 240, 1095, 495});
    const Button3DLook help{"&Help", 1, fonts::kSans825Bold, ""};
    // cmdHelp is one group spread over four parents: 0 here, 1 in the practice frame, 2 in the
    // learn frame, 3 in the timed one.
    MakeMember(strip, w.cmdHelp, "cmdHelp", 0, help, {240, 240, 1095, 495});
}

// One button for each activity row on the menu, top to bottom. Five stand 600 twips apart;
// more share the same height of the frame.
void BuildMenu(MainWindow& w) {
    // Holds pointers into the activity table, read after the loop, so the rows must outlive it.
    std::vector<const ActivityRow*> onMenu;
    for (const ActivityRow& row : ActivityRows()) {
        // A row with a null caption is an activity without a menu button; it takes up no space in
        // the column.
        if (row.menuCaption != nullptr) onMenu.push_back(&row);
    }
    const int count = static_cast<int>(onMenu.size());
    // Up to five buttons keep the fixed pitch, which also keeps count - 1 from being zero. Six
    // give 2520 / 5 = 504 and a height of 489, so the last runs from 3000 to 3489 in a frame 3615
    // high. The division rounds down, so the last top never passes 3000.
    const int pitch = count <= 5 ? 600 : 2520 / (count - 1);
    const int height = std::min(495, pitch - 15);
    for (int i = 0; i < count; ++i) {
        // The index is the activity's mode, not its place in the column, so reordering the rows
        // moves buttons without changing what cmdMenu(n) refers to.
        MakeMember(*w.fraMenu, w.cmdMenu, "cmdMenu", onMenu[i]->mode,
                   ButtonLook{onMenu[i]->menuCaption, fonts::kSans12Bold},
                   {360, 480 + pitch * i, 2655, height});
    }
}

void BuildSpeedFrame(MainWindow& w) {
    const LabelLook speed{"100 words per minute", colours::kBlue, colours::kWhite,
                          fonts::kSans12Bold, LabelAlign::kCentre};
    w.lblSpeed = Make(*w.fraSpeed, "lblSpeed", speed, {120, 360, 3015, 375});
}

void BuildPracticeFrame(MainWindow& w) {
    struct RowBox {
        const char* caption;
        int top;
        int width;
    };
    // The order is that of ProgramSettings::rowSettings, as the position becomes the chkRow index.
    // Tops are 315 twips apart but boxes are 375 high, so neighbours overlap by 60.
    constexpr std::array<RowBox, 4> kRows = {{{"Home Row", 360, 1455},
                                              {"Top Row", 675, 1335},
                                              {"Bottom Row", 990, 1575},
                                              {"Number Row", 1305, 1695}}};
    QWidget& frame = *w.fraDrill;
    for (int i = 0; i < 4; ++i) {
        const CheckBoxLook box{kRows[i].caption, colours::kYellow, colours::kBlack,
                               fonts::kSans975Bold};
        MakeMember(frame, w.chkRow, "chkRow", i, box, {480, kRows[i].top, kRows[i].width, 375});
    }
    // Built directly instead of through Make, hence the separate Name call. It lies between the
    // last row box, which ends at 1680, and the shift box at 1770.
    w.Line1 = new platform::Line(&frame, 120, 1710, 2280, 1710, colours::kBlue, 3);
    platform::Name(*w.Line1, "Line1");
    const CheckBoxLook shift{"Use Shift?", colours::kYellow, colours::kBlack, fonts::kSans975Bold};
    w.chkUC = Make(frame, "chkUC", shift, {480, 1770, 1575, 375});
    MakeMember(frame, w.cmdHelp, "cmdHelp", 1, PictureButton("&Help", pictures::kHelp),
               {465, 2205, 615, 615});
    // cmdStop does not follow the building order: 1 belongs to this frame, 0 to the learn frame
    // and 2 to the timed one.
    MakeMember(frame, w.cmdStop, "cmdStop", 1, PictureButton("", pictures::kStop),
               {1440, 2205, 615, 615});
}

void BuildLearnFrame(MainWindow& w) {
    // The keyboard lesson comes first, so each row's index is one more than in chkRow: Home Row is
    // 1 here and 0 there.
    constexpr std::array<const char*, 5> kLessons = {"Keyboard Layout", "Home Row", "Top Row",
                                                     "Bottom Row", "Number Row"};
    QWidget& frame = *w.fraLearn;
    for (int i = 0; i < 5; ++i) {
        MakeMember(frame, w.cmdLearn, "cmdLearn", i, ButtonLook{kLessons[i], fonts::kSans975Bold},
                   {120, 360 + 360 * i, 2295, 375});
    }
    MakeMember(frame, w.cmdHelp, "cmdHelp", 2, PictureButton("&Help", pictures::kHelp),
               {480, 2220, 615, 615});
    MakeMember(frame, w.cmdStop, "cmdStop", 0, PictureButton("", pictures::kStop),
               {1440, 2220, 615, 615});
}

void BuildTimeFrame(MainWindow& w) {
    QWidget& frame = *w.fraTime;
    MakeMember(frame, w.cmdHelp, "cmdHelp", 3, PictureButton("&Help", pictures::kHelp),
               {480, 480, 615, 615});
    MakeMember(frame, w.cmdStop, "cmdStop", 2, PictureButton("", pictures::kStop),
               {1440, 480, 615, 615});
}

void BuildDisplay(MainWindow& w) {
    const ShapeLook cellMarker{false, colours::kRed, 2, false, colours::kWhite};
    // A child of the display, so its place is measured from the display's corner and it cannot be
    // seen while the display is hidden.
    w.shpChar = Make(*w.picDisplay, "shpChar", cellMarker, {4080, 1320, 255, 255}, Start::kHidden);
}

}  // namespace

// Needs frmType to exist. BuildFrames and BuildWorkArea come first because the later steps
// dereference the frames and picDisplay as parents; the steps between may change places among
// themselves.
void BuildWindowControls(MainWindow& w) {
    BuildFrames(w);
    BuildWorkArea(w);
    BuildPageButtons(w);
    BuildBackings(w);
    BuildHelpStrip(w);
    BuildMenu(w);
    BuildSpeedFrame(w);
    BuildPracticeFrame(w);
    BuildLearnFrame(w);
    BuildTimeFrame(w);
    BuildDisplay(w);
}
