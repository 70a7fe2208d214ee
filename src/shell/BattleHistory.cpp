/*
 * Turns battle entries into single JSON lines and back, and keeps them in a journal file.
 * AppendHistory serialises an entry with HistoryLine, appends it and then trims the file.
 * ReadHistory passes each line it gets back through ParseHistoryLine and drops those it refuses.
 * Both directions share the counter table and the same check of times. AttemptsAt works on a list
 * already read and touches no file.
 */
#include "shell/BattleHistory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Excerpt.h"
#include "platform/core/LineJournal.h"
#include "platform/core/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// The counters by name, in the order the result panel lists them.
struct CounterField {
    const char* name;
    int HistoryCounts::*field;
};
// The writer and the parser both walk this table, so a counter added here is saved and read
// without further changes. Renaming an entry makes older lines read as 0 for that counter.
constexpr CounterField kCounters[] = {
    {"ballCount", &HistoryCounts::ballCount},
    {"cumulativeHarm", &HistoryCounts::cumulativeHarm},
    {"maximumDamagePerShot", &HistoryCounts::maximumDamagePerShot},
    {"cumulativeInjury", &HistoryCounts::cumulativeInjury},
    {"medicineCount", &HistoryCounts::medicineCount},
    {"drinkCount", &HistoryCounts::drinkCount},
    {"perfectDodgeCount", &HistoryCounts::perfectDodgeCount},
    {"parryCount", &HistoryCounts::parryCount},
    {"fourBallHeavyATKCount", &HistoryCounts::fourBallHeavyATKCount},
};

bool SoundTime(double t) {
    return std::isfinite(t) && t >= 0.0;
}

std::optional<std::string> Text(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<double> Seconds(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    const double t = it->get<double>();
    if (!SoundTime(t)) return std::nullopt;
    return t;
}

}  // namespace

// The negative indent keeps the dump on one line, and the replace handler puts a replacement
// character in place of invalid UTF-8, where the default handler would throw.
std::string HistoryLine(const HistoryEntry& e) {
    Json j;
    j["date"] = e.date;
    j["boss"] = e.boss;
    j["difficulty"] = e.difficulty;
    j["outcome"] = e.outcome;
    // An unsound time becomes 0 because NaN and infinity are dumped as null, and a null or
    // negative time would make ParseHistoryLine refuse the whole line.
    j["time"] = SoundTime(e.time) ? e.time : 0.0;
    Json counts = Json::object();
    for (const CounterField& c : kCounters)
        counts[c.name] = e.counts.*c.field;
    j["counts"] = counts;
    j["replay"] = e.replay;
    if (!e.splits.empty()) {
        Json splits = Json::array();
        for (const HistorySplit& s : e.splits)
            splits.push_back({{"boss", s.boss}, {"time", SoundTime(s.time) ? s.time : 0.0}});
        j["splits"] = splits;
    }
    // Names from outside are kept as they are; the dump escapes what would break the line.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<HistoryEntry> ParseHistoryLine(std::string_view line) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into an empty result.
    const Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    HistoryEntry e;
    const auto date = Text(j, "date");
    const auto boss = Text(j, "boss");
    const auto difficulty = Text(j, "difficulty");
    const auto outcome = Text(j, "outcome");
    const auto time = Seconds(j, "time");
    // These five fields are required; the replay, the counters and the splits may be missing.
    if (!date || !boss || !difficulty || !outcome || !time) return std::nullopt;
    if (*outcome != "victory" && *outcome != "defeat") return std::nullopt;
    e.date = *date;
    e.boss = *boss;
    e.difficulty = *difficulty;
    e.outcome = *outcome;
    e.time = *time;
    e.replay = Text(j, "replay").value_or("");
    if (const auto counts = j.find("counts"); counts != j.end() && counts->is_object()) {
        for (const CounterField& c : kCounters) {
            const auto v = counts->find(c.name);
            // A missing or non-integer counter keeps its 0 and does not spoil the entry. A value
            // written as 12.0 is a float to the library and is passed over too.
            if (v != counts->end() && v->is_number_integer()) e.counts.*c.field = v->get<int>();
        }
    }
    // One bad split refuses the whole entry, so a run is never returned with some of its fights
    // silently left out.
    if (const auto splits = j.find("splits"); splits != j.end()) {
        if (!splits->is_array()) return std::nullopt;
        for (const Json& s : *splits) {
            if (!s.is_object()) return std::nullopt;
            const auto splitBoss = Text(s, "boss");
            const auto splitTime = Seconds(s, "time");
            if (!splitBoss || !splitTime) return std::nullopt;
            e.splits.push_back({*splitBoss, *splitTime});
        }
    }
    return e;
}

std::string HistoryDateNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::filesystem::path HistoryFile(const std::filesystem::path& dataDir) {
    return dataDir / kHistoryFileName;
}

bool AppendHistory(const std::filesystem::path& dataDir, const HistoryEntry& entry) {
    const std::filesystem::path file = HistoryFile(dataDir);
    std::string error;
    if (!platform::AppendJournalLine(file, HistoryLine(entry), error)) {
        platform::Log::Warning("战斗记录未能写入：{}", error);
        return false;
    }
    // A failed trim is only logged and the answer stays true, because the entry itself is already
    // in the file.
    if (!platform::TrimJournal(file, kMostHistoryLines, kKeptHistoryLines, error))
        platform::Log::Warning("战斗记录未能精简：{}", error);
    return true;
}

std::vector<HistoryEntry> ReadHistory(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = HistoryFile(dataDir);
    platform::JournalRead read = platform::ReadJournal(file);
    std::vector<HistoryEntry> entries;
    if (!read.error.empty()) {
        platform::Log::Warning("战斗记录无法读取 {}：{}", file.string(), read.error);
        return entries;
    }
    entries.reserve(read.lines.size());
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        if (auto e = ParseHistoryLine(read.lines[i])) {
            entries.push_back(std::move(*e));
        } else {
            platform::Log::Warning("战斗记录第 {} 行已损坏，跳过：{}", i + 1,
                                   platform::Excerpt(read.lines[i]));
        }
    }
    if (read.tornEnd) platform::Log::Warning("战斗记录末行不完整（写入时中断），跳过");
    return entries;
}

HistoryAttempts AttemptsAt(const std::vector<HistoryEntry>& history, std::string_view boss,
                           std::string_view difficulty) {
    HistoryAttempts a;
    for (const HistoryEntry& e : history) {
        if (e.boss != boss || e.difficulty != difficulty) continue;
        // Must run before the push below, while times.size() is still the index this attempt will
        // get. With a win at 95, a defeat at 40 and wins at 80 and 80, best goes from 0 to 2 and
        // stays there, since an equal time is not lower.
        if (e.victory() && (a.best < 0 || e.time < a.times[static_cast<std::size_t>(a.best)]))
            a.best = static_cast<int>(a.times.size());
        a.times.push_back(e.time);
        a.victories.push_back(e.victory());
    }
    return a;
}
