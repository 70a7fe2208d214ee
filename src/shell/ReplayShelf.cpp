/*
 * Names, finds and deletes the replay files in the data folder, and holds the one pending request
 * to watch a replay. IsReplayName is the gate for the rest: lookup, pruning and clearing pass over
 * any file whose name it refuses. Pruning lists the folder, lets ReplaysToKeep choose from the
 * names and the battle history, and removes the remainder. File errors are collected in error
 * codes and logged, so one stubborn file doesn't stop the others.
 */
#include "shell/ReplayShelf.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace {

// NewReplayName doesn't shorten anything: stamp, separators and extension take 25 characters,
// which leaves 95 for battle and difficulty together.
constexpr std::size_t kLongestReplayName = 120;

// Works byte by byte, so "a-b" becomes "a_b" and a multi-byte character becomes several
// underscores. Replacing '-' keeps it as the separator between the parts of a name, and an empty
// text still yields one "_".
std::string Plain(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        out += plain ? c : '_';
    }
    return out.empty() ? std::string("_") : out;
}

}  // namespace

std::filesystem::path ReplaysFolder(const std::filesystem::path& dataDir) {
    return dataDir / "replays";
}

std::string NewReplayName(std::string_view battle, std::string_view difficulty) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // UTC keeps name order equal to time order across time zone and daylight saving changes.
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return fmt::format("{}-{:03}-{}-{}{}", stamp, millis, Plain(battle), Plain(difficulty), kReplayExtension);
}

bool IsReplayName(std::string_view name) {
    // A bare ".qrp" is refused for having nothing before the extension. This also guarantees that
    // front() below has a character to read.
    if (name.size() <= kReplayExtension.size() || name.size() > kLongestReplayName) return false;
    if (!name.ends_with(kReplayExtension) || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

std::optional<std::filesystem::path> KeptReplay(const std::filesystem::path& dataDir, std::string_view name) {
    // The check must come before the join: with an absolute right-hand path, the / operator would
    // discard the folder altogether.
    if (!IsReplayName(name)) return std::nullopt;
    const std::filesystem::path file = ReplaysFolder(dataDir) / std::string(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::vector<std::string> ReplaysToKeep(const std::vector<std::string>& namesInFolder,
                                       const std::vector<HistoryEntry>& history) {
    std::vector<std::string> names;
    for (const std::string& n : namesInFolder) {
        if (IsReplayName(n)) names.push_back(n);
    }
    // The names begin with their time: in name order, the newest are last.
    std::sort(names.begin(), names.end());
    // With 25 names and a limit of 20, this copies positions 5 to 24; with fewer than 20 it copies
    // them all.
    std::vector<std::string> keep(
        names.end() - static_cast<std::ptrdiff_t>(std::min(names.size(), kKeptReplays)), names.end());
    // The fastest victory of each boss and difficulty; the earlier one of two equal times, since a
    // best time is only replaced by a strictly lower one.
    std::map<std::pair<std::string, std::string>, const HistoryEntry*> best;
    for (const HistoryEntry& e : history) {
        if (!e.victory()) continue;
        // A pair seen for the first time gets a null pointer from the map, which the next line
        // takes as "no best yet".
        const HistoryEntry*& b = best[{e.boss, e.difficulty}];
        if (b == nullptr || e.time < b->time) b = &e;
    }
    for (const auto& [key, entry] : best) {
        // If the best victory has no replay, no slower one stands in for it.
        if (entry->replay.empty()) continue;
        // The binary search relies on the sort above and drops replays whose file is gone; the
        // second test avoids listing a recent best twice.
        if (std::binary_search(names.begin(), names.end(), entry->replay) &&
            std::find(keep.begin(), keep.end(), entry->replay) == keep.end())
            keep.push_back(entry->replay);
    }
    return keep;
}

std::size_t PruneReplays(const std::filesystem::path& dataDir, const std::vector<HistoryEntry>& history) {
    namespace fs = std::filesystem;
    const fs::path folder = ReplaysFolder(dataDir);
    std::error_code ec;
    std::vector<std::string> names;
    // A folder that doesn't exist sets the error code, so the loop is skipped and nothing is
    // removed.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    }
    const std::vector<std::string> keep = ReplaysToKeep(names, history);
    std::size_t removed = 0;
    for (const std::string& n : names) {
        if (!IsReplayName(n) || std::find(keep.begin(), keep.end(), n) != keep.end()) continue;
        // A file that has already vanished gives false without an error, so it is neither counted
        // nor warned about.
        if (fs::remove(folder / n, ec)) {
            ++removed;
        } else if (ec) {
            platform::Log::Warning("回放 {} 未能删除：{}", n, ec.message());
        }
    }
    if (removed > 0) platform::Log::Info("回放：删去 {} 个旧回放，留下 {} 个", removed, keep.size());
    return removed;
}

bool ClearHistoryAndReplays(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool cleared = true;
    if (!fs::remove(HistoryFile(dataDir), ec) && ec) {
        platform::Log::Warning("战斗记录未能删除：{}", ec.message());
        cleared = false;
    }
    const fs::path folder = ReplaysFolder(dataDir);
    // Paths are gathered first so that the folder isn't changed while it is being iterated.
    std::vector<fs::path> replays;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsReplayName(it->path().filename().string())) replays.push_back(it->path());
    }
    for (const fs::path& file : replays) {
        if (!fs::remove(file, ec) && ec) {
            platform::Log::Warning("回放 {} 未能删除：{}", file.filename().string(), ec.message());
            cleared = false;
        }
    }
    platform::Log::Info("记录已清除：战斗记录与 {} 个回放", replays.size());
    return cleared;
}

namespace {
// A single slot: a second request made before the first is taken replaces it. There is no lock, so
// use it from one thread.
std::optional<std::filesystem::path>& WatchRequest() {
    static std::optional<std::filesystem::path> request;
    return request;
}
}  // namespace

void RequestWatch(std::filesystem::path replay) {
    WatchRequest() = std::move(replay);
}

std::optional<std::filesystem::path> TakeWatchRequest() {
    // Taking empties the slot, so each request is handed out once.
    return std::exchange(WatchRequest(), std::nullopt);
}
