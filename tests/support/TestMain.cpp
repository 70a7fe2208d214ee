// The tests' main: a headless, silent environment unless the caller chose otherwise, and the
// source tree's assets, so a test program runs the same from ctest and by hand.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("QITIAN_ASSETS", QITIAN_TEST_ASSETS, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
