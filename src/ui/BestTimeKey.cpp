#include "ui/BestTimeKey.h"

#include <limits>

#include "platform/core/SettingsStore.h"

std::string BestTimeKey(std::string_view bossName, std::string_view difficulty) {
    std::string key;
    key.reserve(bossName.size() + 1 + difficulty.size());
    key.append(bossName);
    key.push_back('-');
    key.append(difficulty);
    return key;
}

float ReadBestTime(const platform::SettingsStore& store, std::string_view bossName,
                   std::string_view difficulty) {
    // A key holding a string (a hand-edited file) counts as no record, like a missing one.
    return store.GetFloat(BestTimeKey(bossName, difficulty), std::numeric_limits<float>::infinity());
}
