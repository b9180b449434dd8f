#include "app/state/access_keys.h"

#include "app/state/main_window.h"
#include "platform/keyboard_access.h"

void GiveAccessKeys(MainWindow& w) {
    // Only one frame's Stop is on the screen at a time, so they can share the key.
    for (int i = w.cmdStop.first; i <= w.cmdStop.last; ++i)
        platform::SetAccessKey(*w.cmdStop(i), 'S');
    platform::SetAccessKey(*w.Command1, 'I');
    platform::KeepFocusOnScreen(*w.frmType);
}
