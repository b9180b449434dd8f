// Builds frmType: the window, every control of its layout, the tab order and the stacking.
// It calls no operation; the events are bound afterwards in app/events.
#include "app/state/main_window.h"

#include <algorithm>
#include <vector>

#include "app/state/access_keys.h"
#include "app/state/layout_builder.h"
#include "app/state/main_window_parts.h"
#include "app/state/result_keeper.h"
#include "app/state/screen_reader_names.h"
#include "platform/control.h"

namespace {

std::unique_ptr<platform::Window> MakeMainFrame() {
    const platform::WindowLook look{"Plinkety", kMainWindowWidth, kMainWindowHeight,
                                    platform::colours::kDarkRed, layout::pictures::kWindowIcon};
    auto window = std::make_unique<platform::Window>(look);
    platform::Name(*window, "frmType");
    return window;
}

struct TabStop {
    int tabIndex;
    QWidget* control;
    bool stops;  // false: the Tab key passes it by
};

void SetMainTabOrder(MainWindow& w) {
    std::vector<TabStop> stops = {
        {1, w.cmdExit, false},       {2, w.picKeys, true},      {63, w.cmdNext(0), true},
        {64, w.picDisplay, true},    {66, w.cmdStop(0), false}, {67, w.cmdNext(1), true},
        {70, w.cmdOKPractice, true}, {72, w.cmdStop(1), false}, {77, w.cmdOK, true},
        {78, w.cmdHelp(1), false},   {79, w.cmdHelp(0), true},  {80, w.cmdHelp(2), false},
        {81, w.txtTime, true},       {83, w.cmdHelp(3), false}, {84, w.cmdStop(2), false},
        {87, w.chkUC, true},         {88, w.Command1, false},
    };
    // The menu's buttons come at 52 in the order they stand (52 to 56 for the five shipped):
    // the stable sort below keeps them in the order they are pushed here.
    for (const ActivityRow& row : ActivityRows()) {
        if (auto* button = w.cmdMenu(row.mode)) stops.push_back({52, button, true});
    }
    for (int i = 0; i < 5; ++i) stops.push_back({58 + i, w.cmdLearn(i), true});
    for (int i = 0; i < 4; ++i) stops.push_back({73 + i, w.chkRow(i), true});
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TabStop& a, const TabStop& b) { return a.tabIndex < b.tabIndex; });

    std::vector<QWidget*> byTabIndex;
    for (const TabStop& stop : stops) byTabIndex.push_back(stop.control);
    platform::SetTabOrder(byTabIndex);
    for (const TabStop& stop : stops) {
        if (!stop.stops) platform::SkipTabStop(*stop.control);
    }
    // A click on a key, which takes no focus itself, would hand the focus to the keyboard
    // picture around it and away from where the child types (the display, the timed drill's
    // box). The picture keeps its tab stop but is never focused by a click.
    w.picKeys->setFocusPolicy(Qt::TabFocus);
}

void StackMainWindow(MainWindow& w) {
    // Front to back as the layout lists them: the speed frame lies in front of the display
    // and the timed drill's text box, which it covers when a speed is reported.
    platform::StackFrontToBack({w.fraHelp, w.fraMenu, w.fraSpeed, w.cmdOK, w.cmdOKPractice,
                                w.picKeys, w.fraDrill, w.fraLearn, w.picDisplay, w.txtTime,
                                w.fraTime, w.lblNext(1), w.cmdNext(1), w.shpLearn, w.shpMenu,
                                w.cmdNext(0), w.lblNext(0)});
    // Inside a container only the surface controls (line, image) need to go behind the rest.
    platform::StackFrontToBack({w.chkRow(0), w.chkRow(1), w.chkRow(2), w.chkRow(3), w.Line1,
                                w.chkUC, w.cmdHelp(1), w.cmdStop(1)});
    std::vector<QWidget*> keyboard;
    for (const KeyButton& key : KeyButtons(*w.keys.keyboard))
        keyboard.push_back(w.cmdKey(key.index));
    keyboard.push_back(w.pnlSpace);
    keyboard.push_back(w.imgArrow);
    platform::StackFrontToBack(keyboard);
}

}  // namespace

MainWindow::MainWindow(ProgramSettings& programSettings, const KeyboardDescription& keyboard)
    : frmType(MakeMainFrame()), settings(programSettings) {
    keys.keyboard = &keyboard;
    BuildWindowControls(*this);
    BuildKeyboard(*this);
    SetMainTabOrder(*this);
    StackMainWindow(*this);
    NameForScreenReaders(*this);
    GiveAccessKeys(*this);
}

MainWindow::~MainWindow() = default;
