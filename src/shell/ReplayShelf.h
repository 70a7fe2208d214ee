#pragma once
// The replays kept to watch: a `replays` folder in the data folder holding replay files the game
// named itself ("20261225-180405-123-guangzhi-xingzhe.qrp": when, which battle). The newest
// kKeptReplays stay, and so does the replay of each boss's and difficulty's best time in the
// history while it is the best; once a faster battle beats it, it goes with the other old ones.
//
// Names come back from the history file, which anyone can edit: a name is only joined to the
// folder when it is one the game could have made (letters, digits, '-', '_' and '.', ending in
// ".qrp", no leading dot), so "../settings.json" or "/etc/x" never leads outside the folder.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/BattleHistory.h"

inline constexpr std::size_t kKeptReplays = 20;
inline constexpr std::string_view kReplayExtension = ".qrp";

std::filesystem::path ReplaysFolder(const std::filesystem::path& dataDir);

// A fresh name for the replay of a battle starting now: the UTC time to the millisecond, then the
// battle's command-line names (anything but letters and digits in them becomes '_').
std::string NewReplayName(std::string_view battle, std::string_view difficulty);

bool IsReplayName(std::string_view name);

// The kept replay of that name, if the name is the game's own and the file is there.
std::optional<std::filesystem::path> KeptReplay(const std::filesystem::path& dataDir, std::string_view name);

// The names that stay: the kKeptReplays newest replay files of the folder, and the replays of the
// fastest victories of `history`, one per boss and difficulty.
std::vector<std::string> ReplaysToKeep(const std::vector<std::string>& namesInFolder,
                                       const std::vector<HistoryEntry>& history);

// Deletes the game's replay files that ReplaysToKeep lets go; answers how many went.
std::size_t PruneReplays(const std::filesystem::path& dataDir, const std::vector<HistoryEntry>& history);

// Deletes the history and every replay the game kept (the 记录 page's 清除记录); false, with a
// warning, when something could not be deleted.
bool ClearHistoryAndReplays(const std::filesystem::path& dataDir);

// A kept replay the player asked to watch (回放): the app plays it once the frame is done, then
// comes back to where the player was.
void RequestWatch(std::filesystem::path replay);
std::optional<std::filesystem::path> TakeWatchRequest();
