/*
 * Names the log files of past runs by age and shifts them to make room for a new one. LogFileOf
 * alone decides the names, and RotateLogFiles uses it for both ends of each move. Rotation has to
 * come before the new log is opened, as it moves the current file away.
 */
#include "platform/core/LogFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path DefaultLogFolder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    // The XDG rules say a relative path there is to be ignored.
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return fs::path(xdg) / "qitian";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "state" / "qitian";
    // An empty path tells the caller that no folder was found.
    return {};
}

fs::path LogFileOf(const fs::path& folder, std::string_view fileName, int age) {
    // For "qitian.log", age 0 gives the name itself and age 2 gives "qitian.2.log".
    if (age <= 0) return folder / fileName;
    const fs::path name(fileName);
    return folder / fmt::format("{}.{}{}", name.stem().string(), age, name.extension().string());
}

bool RotateLogFiles(const fs::path& folder, std::string_view fileName, int keptRuns, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = fmt::format("cannot make {}: {}", folder.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    // Keeping 5 runs makes 4 the oldest age; 1 or less makes it 0, so the current file itself is
    // removed.
    const int oldest = std::max(keptRuns, 1) - 1;
    const fs::path dropped = LogFileOf(folder, fileName, oldest);
    fs::remove(dropped, ec);  // false, without an error, when it is not there
    if (ec) {
        error = fmt::format("cannot remove {}: {}", dropped.string(), ec.message());
        return false;
    }
    // Goes from old to new so that each target name is already free: 3 to 4, then 2 to 3, down to
    // 0 to 1.
    for (int age = oldest - 1; age >= 0; --age) {
        const fs::path from = LogFileOf(folder, fileName, age);
        if (!fs::exists(from, ec)) continue;
        const fs::path to = LogFileOf(folder, fileName, age + 1);
        fs::rename(from, to, ec);
        if (ec) {
            error = fmt::format("cannot move {} to {}: {}", from.string(), to.string(), ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace platform
