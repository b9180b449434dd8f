// The Timed Drill's last typed line after many lines: when the result is shown, the text box
// is scrolled so that line stands above the "Your Speed" frame, every control stays where it
// was, and the next attempt has the whole box again.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <map>
#include <string>

#include "tests/support/fake_clock.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace {

// The text's last line, in the main window's pixels.
QRect LastLine(QTextEdit& box, QWidget& window) {
    // textCursor() returns a copy, so moving it to the end leaves the box's own cursor and
    // scrolling as they were. cursorRect() answers in viewport pixels, which is why the result is
    // mapped to the window.
    QTextCursor end = box.textCursor();
    end.movePosition(QTextCursor::End);
    const QRect line = box.cursorRect(end);
    return QRect(box.viewport()->mapTo(&window, line.topLeft()), line.size());
}

// The part of the window where text can be seen: the viewport, without the box's border or scroll
// bars.
QRect Shown(QTextEdit& box, QWidget& window) {
    return QRect(box.viewport()->mapTo(&window, QPoint()), box.viewport()->size());
}

std::map<std::string, QRect> Places(RunningProgram& run) {
    std::map<std::string, QRect> places;
    for (const char* name : {"txtTime", "fraSpeed", "cmdOK", "fraTime", "picKeys"})
        places[name] = run.Control(name)->geometry();
    return places;
}

TEST(TimedDrillText, TheLastLineStaysAboveTheSpeedFrame) {
    FakeClock clock;
    SoundLog sounds;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    run.ClickOn("cmdMenu(4)");
    auto* box = static_cast<QTextEdit*>(run.Control("txtTime"));
    QWidget& window = *run.window();
    std::string text;
    // 924 characters with no line break, so the many lines come from wrapping alone.
    for (int i = 0; i < 40; ++i) text += "the cat sat on the mat ";
    text += "last";
    Type(box, text);
    // Without more text than the box can hold, the checks below would pass with no scrolling at
    // all.
    ASSERT_GT(box->document()->size().height(), 2 * box->height()) << "more lines than fit";
    const std::map<std::string, QRect> before = Places(run);

    clock.Set(static_cast<std::uint32_t>(run.w().drill.startTick) + 60'750);
    run.ClickOn("cmdStop(2)");
    ASSERT_TRUE(Seen(run.Control("fraSpeed")));
    const QRect frame = run.Control("fraSpeed")->geometry();
    const QRect last = LastLine(*box, window);
    // Needs the check after it: a line scrolled off above the box would also be higher than the
    // frame.
    EXPECT_LE(last.bottom(), frame.top()) << "the frame covers the last line";
    EXPECT_TRUE(Shown(*box, window).contains(last)) << "the last line is scrolled out of sight";
    EXPECT_EQ(box->toPlainText().toStdString(), text);
    std::map<std::string, QRect> after = Places(run);
    after.erase("cmdOK");  // hidden before the result
    // Places are compared by name, so a control that moved or changed size to make room is
    // reported as itself.
    for (const auto& [name, place] : after) EXPECT_EQ(place, before.at(name)) << name;

    run.ClickOn("cmdOK");
    EXPECT_EQ(box->toPlainText(), "");
    // Only the border, once above and once below, may come off the box's height; any room still
    // kept for the result would fail here.
    EXPECT_EQ(box->viewport()->height(), box->height() - 2 * box->frameWidth())
        << "the next attempt has the whole box";
}

TEST(TimedDrillText, AShortTextIsNotMoved) {
    FakeClock clock;
    SoundLog sounds;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    run.ClickOn("cmdMenu(4)");
    auto* box = static_cast<QTextEdit*>(run.Control("txtTime"));
    Type(box, "a cat");
    clock.Set(static_cast<std::uint32_t>(run.w().drill.startTick) + 2'000);
    run.ClickOn("cmdStop(2)");
    // Zero is the top of the scroll range, so the text stays where it was typed.
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << "one line above the frame needs no scroll";
    EXPECT_LE(LastLine(*box, *run.window()).bottom(), run.Control("fraSpeed")->geometry().top());
}

}  // namespace
