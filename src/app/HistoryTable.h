#pragma once
// --history: the battle history of a data folder as a table on the terminal, newest last, then each
// boss and difficulty with its attempts' times and its best.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/BattleHistory.h"

namespace app {

std::string HistoryTableText(const std::vector<HistoryEntry>& history);

// Prints the table of `dataDir`'s history; 0, or 2 when the history cannot be read.
int PrintHistory(const std::filesystem::path& dataDir);

}  // namespace app
