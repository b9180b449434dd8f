/*
 * Drives a window the way a user would, finding its controls by name, sending them keys and clicks
 * and reading back their properties. The constructor scans the key caps once into a table from
 * character to button, which ButtonFor reads later, so the window needs its captions before a
 * Child is made. Clicks and key presses run the event loop before returning, so the next check
 * sees their effect; PressWhileBusy only queues its key and leaves that to a later Wait.
 */
#include "tests/session/child.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVariant>
#include <cctype>

#include "tests/support/controls.h"
#include "tests/support/main_window_screen.h"

namespace session {

namespace {

const QColor kYellow{255, 255, 0};
const QColor kBlack{0, 0, 0};

// These keys carry captions two sizes smaller than the rest: 16 lit and 12 normal, against 18 and
// 14.
bool IsWideKey(int button) {
    return button == kEnterButton || button == kLeftShiftButton || button == kRightShiftButton;
}

}  // namespace

Child::Child(QWidget* window) : window_(window) {
    // The caps carry the unshifted symbol or the capital letter.
    for (int button = 52; button <= 99; ++button) {
        const QString cap = Caption(Control("cmdKey", button));
        // Longer captions name no single character, so those buttons are left out of the table.
        if (cap.size() != 1) continue;
        const int code = cap[0].toLatin1();
        // A cap "A" on button 76 is filed under 'a' (97), because ButtonFor looks characters up in
        // their unshifted form.
        buttonOf_[std::tolower(code)] = button;
    }
    buttonOf_[kEnter] = kEnterButton;
}

QWidget* Child::Control(const std::string& name) const {
    return Find(window_, name);
}

QWidget* Child::Control(const std::string& group, int index) const {
    return Control(group + "(" + std::to_string(index) + ")");
}

void Child::ClickOn(const std::string& name) {
    QWidget* control = Control(name);
    // A failed ASSERT leaves only this method, so a caller that must not go on wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Seen(control)) << name << " is not on the screen to be clicked";
    ASSERT_TRUE(control->isEnabled()) << name << " cannot be clicked";
    Click(control);
    Wait();
}

void Child::TabTo(const std::string& name) {
    QWidget* control = Control(name);
    // Once round every control of the window at most.
    for (int press = 0; press < 100 && Focused() != control; ++press) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        Wait();
    }
    EXPECT_EQ(Focused(), control) << "Tab never reaches " << name;
}

QWidget* Child::Focused() const {
    return FocusedIn(window_);
}

void Child::Press(int code) {
    PressKey(Focused(), code);
    Wait();
}

void Child::PressShiftAlone() {
    QTest::keyClick(Focused(), Qt::Key_Shift, Qt::ShiftModifier);
    Wait();
}

void Child::Type(const std::string& text) {
    // The cast keeps bytes above 127 from turning into negative codes.
    for (char c : text) Press(static_cast<unsigned char>(c));
}

void Child::PressWhileBusy(int code) {
    PostKey(Focused(), code);
}

void Child::Wait() {
    QCoreApplication::processEvents();
}

QString Child::Display() const {
    return DisplayOn(window_);
}

QStringList Child::DisplayLines() const {
    return Display().split('\n');
}

QString Child::LastDisplayLine() const {
    // An empty display still splits into one empty string, so there is a last line to return.
    return DisplayLines().last();
}

bool Child::Ticked(const std::string& box) const {
    const QWidget* control = Control(box);
    return control != nullptr && control->property("checked").toBool();
}

int Child::ButtonFor(int code) const {
    const int plain = Unshifted(code);
    // The bounds keep the index inside the table; 0 means no key, as the scanned buttons start at
    // 52.
    return plain > 0 && plain < 128 ? buttonOf_[plain] : 0;
}

LessonRow Child::RowOfButton(int button) {
    // Buttons 52 to 63 are the Number row, 64 to 75 Top, 76 to 87 Home. A 0 from ButtonFor would
    // also count as Number, so rule it out first.
    if (button < 64) return kNumberRow;
    if (button < 76) return kTopRow;
    if (button < 88) return kHomeRow;
    return kBottomRow;
}

int Child::RowTop(LessonRow row) const {
    // The first button of each row stands for the whole row, at the same bounds RowOfButton uses.
    switch (row) {
        case kHomeRow:
            return TwipProperty(Control("cmdKey", 76), "twipTop");
        case kTopRow:
            return TwipProperty(Control("cmdKey", 64), "twipTop");
        case kBottomRow:
            return TwipProperty(Control("cmdKey", 88), "twipTop");
        case kNumberRow:
            return TwipProperty(Control("cmdKey", 52), "twipTop");
        case kSpaceRow:
            return TwipProperty(Control("pnlSpace"), "twipTop");
    }
    return -1;
}

bool Child::ButtonLit(int button) const {
    const QWidget* key = Control("cmdKey", button);
    // Colour and size must both match, so a key can be neither lit nor normal.
    return key != nullptr && key->property("captionColor").value<QColor>() == kYellow &&
           key->property("captionFontSize").toDouble() == (IsWideKey(button) ? 16.0 : 18.0);
}

bool Child::ButtonNormal(int button) const {
    const QWidget* key = Control("cmdKey", button);
    return key != nullptr && key->property("captionColor").value<QColor>() == kBlack &&
           key->property("captionFontSize").toDouble() == (IsWideKey(button) ? 12.0 : 14.0);
}

std::set<int> Child::LitButtons() const {
    return LitKeysOn(window_);
}

bool Child::SpaceLit() const {
    return SpaceLitOn(window_);
}

bool Child::ArrowSeen() const {
    return ArrowSeenOn(window_);
}

int Child::ArrowTop() const {
    return ArrowTopOn(window_);
}

}  // namespace session
