#include "shell/BestTimeKey.h"

#include <cmath>
#include <limits>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"

namespace {

// What was last reported as an unusable best time, by key, so that the menu's record lines, which
// read the same key again and again, warn about it once.
std::map<std::string, std::string, std::less<>>& ReportedBadRecords() {
    static std::map<std::string, std::string, std::less<>> reported;
    return reported;
}

void ReportBadRecord(const std::string& key, std::string what) {
    auto& reported = ReportedBadRecords();
    const auto it = reported.find(key);
    if (it != reported.end() && it->second == what) return;
    platform::Log::Warning(
        "best time \"{}\" holds {}, which is not a battle time; it counts as no record until a win "
        "replaces it",
        key, what);
    reported.insert_or_assign(key, std::move(what));
}

}  // namespace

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
    constexpr float kNoRecord = std::numeric_limits<float>::infinity();
    const std::string key = BestTimeKey(bossName, difficulty);
    if (!store.HasKey(key)) return kNoRecord;
    // A battle takes some time: 0 or a negative time (a hand-edited or damaged file) would stand
    // as a record no win could ever beat, so like a text under the key it counts as none.
    const float stored = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isfinite(stored) && stored > 0.0f) return stored;
    if (std::isnan(stored)) {
        ReportBadRecord(key, fmt::format("the text \"{}\"", store.GetString(key)));
    } else {
        ReportBadRecord(key, fmt::format("{}", stored));
    }
    return kNoRecord;
}

bool StoreIfBest(platform::SettingsStore& store, std::string_view bossName, std::string_view difficulty,
                 float time) {
    if (!(time < ReadBestTime(store, bossName, difficulty))) return false;
    store.SetFloat(BestTimeKey(bossName, difficulty), time);
    store.Save();
    return true;
}
