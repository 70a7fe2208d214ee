// The tests' main: a headless, silent environment unless the caller chose otherwise, and the
// source tree's assets, so a test program runs the same from ctest and by hand. The games the tests
// start keep their log files in a folder of this run, never in the tester's home.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("QITIAN_ASSETS", QITIAN_TEST_ASSETS, 0);
    std::string state = (std::filesystem::temp_directory_path() / "qitian-test-state-XXXXXX").string();
    if (mkdtemp(state.data()) == nullptr) {
        std::fprintf(stderr, "tests: cannot make a state folder %s for the games' logs\n", state.c_str());
        return 2;
    }
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(state, ec);
    return result;
}
