// One run of the program on one screen of its own (a private Xvfb), from a fresh folder: the
// About box, the main window, keys pressed as the parent presses them.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "app/startup.h"
#include "platform/window.h"
#include "tests/screens/screen_session.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"

class OnScreen {
  public:
    OnScreen(int width, int height) : session_(width, height) {}

    bool Start(const StartOptions& options = {}) {
        if (!session_.Ready()) {
            ADD_FAILURE() << session_.Problem();
            return false;
        }
        program_ = StartIn(folder_.path(), options);
        return program_ != nullptr && WaitUntilShown(About());
    }
    void Restart(const StartOptions& options = {}) {
        program_.reset();
        Start(options);
    }
    bool PastAboutBox() { return PassAboutBox(*program_) && WaitUntilShown(Main()); }
    void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, key, modifiers);
        QTest::qWait(20);
    }

    QWidget* About() { return program_->about->frmAbout.get(); }
    platform::Window* Main() { return program_->main->frmType.get(); }
    MainWindow& W() { return *program_->main; }
    QRect WorkArea() const { return session_.WorkArea(); }
    const ProgramFolder& Folder() const { return folder_; }

  private:
    ScreenSession session_;
    ProgramFolder folder_;
    std::unique_ptr<Program> program_;
};
