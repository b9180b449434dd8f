// The one table of event bindings: each control's event runs one operation, and nothing else
// is handled. A group's members pass their own index on; a group may leave indexes unused.
#include "app/events.h"

#include "app/operations/lifecycle.h"
#include "app/operations/mode_controller.h"
#include "drills/drill_content.h"
#include "keyboard/onscreen_keyboard.h"
#include "lessons/lessons.h"
#include "lessons/typing_input.h"

namespace {

// The bounds come from the group's own type, so a caller cannot pass a wrong range, and Last is
// included. An index without a control yields null and is skipped. Each closure holds its own copy
// of handler and of i, so the lambda passed in may be a temporary.
template <typename Control, int First, int Last, typename Handler>
void BindGroup(const platform::Group<Control, First, Last>& group, Handler handler) {
    for (int i = First; i <= Last; ++i) {
        if (auto* member = group(i)) member->onClick = [handler, i] { handler(i); };
    }
}

// The closures keep a plain pointer to the window, so it must stay at the same address for as long
// as a control can raise events.
void BindKeyPresses(MainWindow& w) {
    MainWindow* m = &w;
    w.frmType->onKeyPress = [m](int code) { HandleTypedKey(*m, code); };
    w.picKeys->onKeyPress = [m](int code) { HandleTypedKey(*m, code); };
    w.picDisplay->onKeyPress = [m](int code) { HandleTypedKey(*m, code); };
    // The key code arrives by reference here, unlike the three above, so a change made to it would
    // reach the caller.
    w.txtTime->onKeyPress = [m](int& code) { HandleTimedDrillKey(*m, code); };
}

void BindClicks(MainWindow& w) {
    MainWindow* m = &w;
    w.Command1->onClick = [m] { ShowAbout(*m); };
    w.cmdExit->onClick = [m] { ExitProgram(*m); };
    BindGroup(w.cmdHelp, [m](int i) { OpenHelp(*m, i); });
    BindGroup(w.cmdMenu, [m](int i) { ChooseActivity(*m, i); });
    w.cmdOK->onClick = [m] { BeginActivity(*m); };
    w.cmdOKPractice->onClick = [m] { OkPracticeClicked(*m); };
    BindGroup(w.cmdKey, [m](int i) { OnScreenKeyClicked(*m, i); });
    w.chkUC->onClick = [m] { UseShiftClicked(*m); };
    BindGroup(w.chkRow, [m](int i) { RowBoxClicked(*m, i); });
    BindGroup(w.cmdStop, [m](int) { StopActivity(*m); });  // each frame shows only its own
    BindGroup(w.cmdLearn, [m](int i) { StartLesson(*m, i); });
    BindGroup(w.cmdNext, [m](int i) { TurnLessonPage(*m, i); });
}

}  // namespace

// These handlers take the Program, since the box also works before program.main exists, a case
// that CloseAbout and AboutBoxClosed test for. program.about must be set before the call.
void BindAboutBoxEvents(Program& program) {
    Program* p = &program;
    program.about->Command1->onClick = [p] { CloseAbout(*p); };
    program.about->frmAbout->onClose = [p] { AboutBoxClosed(*p); };
}

void BindMainWindowEvents(Program& program) {
    MainWindow& w = *program.main;
    BindKeyPresses(w);
    BindClicks(w);
    MainWindow* m = &w;
    w.frmType->onClose = [m] { MainWindowClosed(*m); };
}
