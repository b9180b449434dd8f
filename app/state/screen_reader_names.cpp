/*
 * Attaches spoken names and descriptions to controls that already exist, passing each to
 * platform::Describe. The main window's overload works through the menu, the options and the
 * activity controls; the About box has its own. Both dereference every control they touch, so
 * layout must be finished first, including the keyboard's pnlSpace and imgArrow.
 */
#include "app/state/screen_reader_names.h"

#include <array>
#include <string>

#include "app/state/about_box.h"
#include "app/state/main_window.h"
#include "platform/accessibility.h"

namespace {

using platform::Describe;

void NameMenu(MainWindow& w) {
    static constexpr std::array<const char*, 5> kWhatEachDoes = {
        "Lessons on the rows of the keyboard and the fingers that press them",
        "Press each key of a finger three times, finger by finger",
        "Type lines of letters from the rows you choose",
        "Type lines of three words from the rows you choose",
        "Type as much as you can, then see your speed",
    };
    // The texts are indexed by activity mode, as cmdMenu is, so modes 0 to 4 must all have a menu
    // button. A further activity gets no description from this loop.
    for (int i = 0; i < 5; ++i) Describe(*w.cmdMenu(i), "", kWhatEachDoes[i]);
    Describe(*w.cmdExit, "", "Leave Plinkety");
    Describe(*w.Command1, "", "About Plinkety");
    for (int i = 0; i < 4; ++i) Describe(*w.cmdHelp(i), "", "Open the help");
}

void NameOptions(MainWindow& w) {
    // Same order as the chkRow indices set in BuildPracticeFrame; a mismatch would describe the
    // wrong row.
    static constexpr std::array<const char*, 4> kRows = {"home", "top", "bottom", "number"};
    for (int i = 0; i < 4; ++i)
        Describe(*w.chkRow(i), "",
                 std::string("The drills use the keys of the ") + kRows[i] + " row");
    Describe(*w.chkUC, "", "The drills use capitals and the shifted symbols too");
}

void NameActivityControls(MainWindow& w) {
    for (int i = 0; i < 3; ++i) Describe(*w.cmdStop(i), "Stop", "Back to the Choices");
    Describe(*w.cmdNext(0), "Previous page");
    Describe(*w.cmdNext(1), "Next page");
    Describe(*w.cmdOK, "", "Go on");
    Describe(*w.cmdOKPractice, "", "Go on");
    Describe(*w.picDisplay, "What to type");
    Describe(*w.txtTime, "Timed Drill typing");
    platform::ReadAsGroup(*w.picKeys);  // before anything asks for its accessible face
    Describe(*w.picKeys, "Keyboard");
    Describe(*w.pnlSpace, "Space bar, a thumb");
    Describe(*w.imgArrow, "Row arrow");
}

}  // namespace

void NameForScreenReaders(MainWindow& w) {
    NameMenu(w);
    NameOptions(w);
    NameActivityControls(w);
}

void NameForScreenReaders(AboutBox& about) {
    Describe(*about.Image1, "Plinkety logo");
    Describe(*about.Text2(0), "Rights notice");
    Describe(*about.Command1, "", "Close this box and start");
}
