/*
 * Compares what the main window shows with what its state says and returns a sentence for each
 * rule found broken. Looks come from the widgets, found by object name; the expected key and its
 * place come from MainWindow. BrokenInvariants only reads, so it can be called between any two
 * events. The check on the lit key applies only while a key step or a drill line waits for one.
 */
#include "tests/wild/invariants.h"

#include <QColor>
#include <QVariant>
#include <QWidget>
#include <cstdlib>

namespace {

// Indexes of cmdKey controls: KeyLit with kEnterKey looks at "cmdKey(87)".
constexpr int kEnterKey = 87;
constexpr int kLeftShiftKey = 88;
constexpr int kRightShiftKey = 99;
const QColor kLit(255, 255, 0);

// Gives nullptr when no widget has the name, which the helpers below read as not shown, not ticked
// or not lit.
QWidget* Control(const MainWindow& w, const std::string& name) {
    return w.frmType->findChild<QWidget*>(QString::fromStdString(name));
}

bool Shown(const MainWindow& w, const std::string& name) {
    const QWidget* control = Control(w, name);
    // isVisible is also false when a parent is hidden, so a button inside a hidden frame counts as
    // not shown.
    return control != nullptr && control->isVisible();
}

bool Ticked(const MainWindow& w, int row) {
    const QWidget* box = Control(w, "chkRow(" + std::to_string(row) + ")");
    return box != nullptr && box->property("checked").toBool();
}

bool KeyLit(const MainWindow& w, int index) {
    const QWidget* key = Control(w, "cmdKey(" + std::to_string(index) + ")");
    return key != nullptr && key->property("captionColor").value<QColor>() == kLit;
}

// Empty when the key of `code`, and the Shift key it needs, look lit.
std::string WhyNotLit(const MainWindow& w, int code) {
    const std::string what = "the expected key " + std::to_string(code);
    if (code == 13) return KeyLit(w, kEnterKey) ? "" : what + " (Enter) is not lit";
    if (code == 32) {
        const QWidget* space = Control(w, "pnlSpace");
        const bool lit = space != nullptr && space->property("backColor").value<QColor>() == kLit;
        return lit ? "" : what + " (the space bar) is not lit";
    }
    // The signs carry the Shift key and the absolute values find the button. With row -2 and place
    // 5, keyButton(2, 5) gives the key, and the left Shift, cmdKey(88), must be lit too; a
    // negative place asks for the right Shift instead.
    const int row = w.keys.keyPlace(code, 1);
    const int place = w.keys.keyPlace(code, 2);
    const int button = w.keys.keyButton(std::abs(row), std::abs(place));
    if (button == 0) return what + " has no key on the on-screen keyboard";
    if (!KeyLit(w, button)) return what + " is not lit on cmdKey(" + std::to_string(button) + ")";
    if (row < 0 && !KeyLit(w, kLeftShiftKey)) return what + " needs the left Shift, not lit";
    if (place < 0 && !KeyLit(w, kRightShiftKey)) return what + " needs the right Shift, not lit";
    return "";
}

// The Shift message of a row lesson keeps the finished set's last key as expectedKey, unlit,
// while it waits for its OK: that is not a key step waiting for its key.
bool KeyStepWaits(const MainWindow& w) {
    return w.input.typingEnabled == 1 && w.input.keyStepActive == 1 && w.input.pressCount < 3 &&
           !Shown(w, "cmdOKPractice");
}

bool DrillLineWaits(const MainWindow& w) {
    // The position test also keeps the drillKeys lookup in CheckWaitedKey within the line.
    return w.input.typingEnabled == 1 && TypesDrillLines(w.modes.activity()) &&
           w.drill.drillPos < w.drill.drillLength;
}

void CheckWaitedKey(const MainWindow& w, std::vector<std::string>& broken) {
    // A mismatch does not end the check: the key of expectedKey is still tested for its light
    // below, so one call can report both.
    if (DrillLineWaits(w) && w.drill.drillKeys(w.drill.drillPos) != w.input.expectedKey) {
        broken.push_back("the drill line waits for " +
                         std::to_string(w.drill.drillKeys(w.drill.drillPos)) +
                         " but expectedKey is " + std::to_string(w.input.expectedKey));
    }
    if (!KeyStepWaits(w) && !DrillLineWaits(w)) return;
    const std::string why = WhyNotLit(w, w.input.expectedKey);
    if (!why.empty()) broken.push_back(why);
}

// Only the Shift message shows cmdOKPractice; the display holds the message until it is gone.
void CheckShiftMessage(const MainWindow& w, std::vector<std::string>& broken) {
    const QWidget* display = Control(w, "picDisplay");
    if (!Shown(w, "cmdOKPractice") || display == nullptr) return;
    const QString shown = display->property("printedText").toString();
    if (!shown.startsWith("Now try using the Shift key.")) {
        broken.push_back("the lesson moved on behind the Shift message");
    }
}

}  // namespace

std::vector<std::string> BrokenInvariants(const MainWindow& w) {
    std::vector<std::string> broken;
    CheckWaitedKey(w, broken);
    CheckShiftMessage(w, broken);
    if (Shown(w, "cmdOK") && Shown(w, "cmdOKPractice")) {
        broken.push_back("both OK buttons are shown");
    }
    // Row 3 is the Number Row. Its box is judged only while fraDrill is on the screen.
    if (w.modes.activity() == Activity::kWordDrill && Shown(w, "fraDrill") && Ticked(w, 3)) {
        broken.push_back("the Number Row box is ticked during a Word Drill");
    }
    // Ticked reads the checked property, not visibility, so this holds while the boxes are hidden
    // as well; a missing box counts as unticked.
    if (!Ticked(w, 0) && !Ticked(w, 1) && !Ticked(w, 2) && !Ticked(w, 3)) {
        broken.push_back("no row box is ticked");
    }
    return broken;
}
