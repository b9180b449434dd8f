// The main() of every test program: a QApplication on Qt's offscreen platform and SDL's dummy
// audio driver unless the environment already chose, because test discovery runs the binary
// without the test environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/fonts.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::RegisterFontSubstitutions();
    return RUN_ALL_TESTS();
}
