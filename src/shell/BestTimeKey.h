#pragma once
// Where best times live in the settings store: one float per boss and difficulty, under the boss
// display name, "-", the difficulty display name ("广智-齐天"), in real seconds, lower is better.
// A missing key means no record and reads as +infinity; so does a stored value that is not a
// finite positive number of seconds (with a warning, once per key and value).

#include <string>
#include <string_view>

namespace platform {
class SettingsStore;
}

std::string BestTimeKey(std::string_view bossName, std::string_view difficulty);

// The stored best time for the pair, or +infinity when there is none or it is not a usable time.
float ReadBestTime(const platform::SettingsStore& store, std::string_view bossName,
                   std::string_view difficulty);

// Stores `time` under the pair when it is strictly lower than the stored best (or there is none),
// and saves the store at once; answers whether it was a new best. An equal time keeps the old one.
bool StoreIfBest(platform::SettingsStore& store, std::string_view bossName, std::string_view difficulty,
                 float time);
