#pragma once
// Where the tests' own data files are: a folder of the source tree's tests/. Not found through
// __FILE__, which a compiler cache or a packager's -ffile-prefix-map makes relative.

#include <filesystem>
#include <string_view>

namespace platform::testing {

inline std::filesystem::path TestSourceDir(std::string_view folder) {
    return std::filesystem::path(QITIAN_TESTS_DIR) / folder;
}

}  // namespace platform::testing
