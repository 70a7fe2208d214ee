#pragma once
// 回放 from the menu: a kept replay is watched in a run of its own, the one `qitian --replay FILE`
// makes, so that it plays from the same start as the battle it recorded and cannot disturb the
// game the player comes back to. The menu's window steps aside while it plays and comes back after.

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// The command line of the watching run: the replay, this run's data folder, and what this run was
// told about its display, fonts and files.
std::vector<std::string> WatchArguments(const Options& options, const std::filesystem::path& replay,
                                        const std::filesystem::path& dataDir);

// Runs the game's own executable with those arguments and waits for it; its exit code, or -1 when
// it could not be started.
int WatchReplay(const Options& options, const std::filesystem::path& replay,
                const std::filesystem::path& dataDir);

}  // namespace app
