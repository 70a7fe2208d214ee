#pragma once
// Where best times live in the settings store: one float per boss and difficulty, under the boss
// display name, "-", the difficulty display name ("广智-齐天"), in real seconds, lower is better.
// A missing key means no record and reads as +infinity.

#include <string>
#include <string_view>

namespace platform {
class SettingsStore;
}

std::string BestTimeKey(std::string_view bossName, std::string_view difficulty);

// The stored best time for the pair, or +infinity when there is none.
float ReadBestTime(const platform::SettingsStore& store, std::string_view bossName,
                   std::string_view difficulty);
