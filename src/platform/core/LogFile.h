#pragma once
// Where the log files of past runs live, and how they move up one at the start of a run.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The game's folder in the XDG state folder: $XDG_STATE_HOME/qitian, by default
// ~/.local/state/qitian. Empty when neither variable gives a usable place.
std::filesystem::path DefaultLogFolder();

// The file of the run `age` runs ago: qitian.log for this run, qitian.1.log for the one before ...
std::filesystem::path LogFileOf(const std::filesystem::path& folder, std::string_view fileName, int age);

// Makes the folder and moves every kept file up one, dropping the oldest, so that `fileName` is
// free for this run and `keptRuns` files remain with it. Files that are not there are skipped. On
// failure returns false with the reason in `error`.
bool RotateLogFiles(const std::filesystem::path& folder, std::string_view fileName, int keptRuns,
                    std::string& error);

}  // namespace platform
