#include "tests/session/program_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "platform/sound.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"
#include "tests/support/running_program.h"

ProgramRun::~ProgramRun() {
    program.reset();
    // As main() does at the end of a run. It also lets go of the sounds the device prepared,
    // so a grown sound does not stay in memory for the cases after it.
    platform::CloseAudio();
}

QWidget* ProgramRun::Control(const std::string& name) {
    return Find(Main(), name);
}

void ProgramRun::ClickOn(const std::string& name) {
    Click(Control(name));
}

void ProgramRun::StartToMenu() {
    program = StartIn(folder.path());
    ASSERT_NE(program, nullptr) << "start-up was refused";
    ASSERT_TRUE(PassAboutBox(*program));
    ASSERT_TRUE(Main()->isVisible()) << "the main window was not shown";
}

void ProgramRun::Press(int code) {
    QWidget* focus = Main()->focusWidget();
    PressKey(focus != nullptr ? focus : Main(), code);
}

void ProgramRun::WaitForTheSoundDevice() {
    QElapsedTimer waited;
    waited.start();
    while (!platform::AudioReady() && waited.elapsed() < 3000) QTest::qWait(5);
}

void ProgramRun::ExpectACharacterDrillLine() {
    ClickOn("cmdMenu(2)");
    ClickOn("cmdOK");
    EXPECT_EQ(w().drill.drillLength, 22) << "21 characters and the Enter";
    EXPECT_EQ(w().input.typingEnabled, 1);
    ClickOn("cmdStop(1)");
    EXPECT_TRUE(Seen(Control("fraMenu")));
}
