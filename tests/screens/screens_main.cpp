// The main() of the screen tests. Unlike the other test programs it makes no QApplication:
// each test starts its own X server first and then its own application on it.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
