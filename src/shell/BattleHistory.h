#pragma once
// The battle history: one line of JSON per finished battle (or 连战 run) in `history.jsonl` in the
// data folder, oldest first. Each line says when, against whom, at which difficulty, how it ended,
// how long it took, the result panel's counters and the replay kept of it (a bare file name in the
// replays folder, or nothing). A run through several bosses also lists each fight's split.
//
// The file is a journal (platform/core/LineJournal.h): a crash never leaves it broken. A line that
// is not a sound entry (torn by a crash, damaged by hand) is skipped with a warning naming its line;
// every other entry is kept. Past kMostHistoryLines the oldest go, down to kKeptHistoryLines.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The result panel's counters of one battle, under the counter names of CountManager.
struct HistoryCounts {
    int ballCount = 0, cumulativeHarm = 0, maximumDamagePerShot = 0, cumulativeInjury = 0, medicineCount = 0,
        drinkCount = 0, perfectDodgeCount = 0, parryCount = 0, fourBallHeavyATKCount = 0;
    bool operator==(const HistoryCounts&) const = default;
};

// One fight of a run through several bosses.
struct HistorySplit {
    std::string boss;   // display name
    double time = 0.0;  // real seconds of that fight
    bool operator==(const HistorySplit&) const = default;
};

struct HistoryEntry {
    std::string date;        // UTC, "2026-12-25T18:04:05Z"
    std::string boss;        // display name ("广智"), or "连战" for a run
    std::string difficulty;  // display name ("行者")
    std::string outcome;     // "victory" or "defeat"
    double time = 0.0;       // real seconds of the battle (of the whole run)
    HistoryCounts counts;
    std::string replay;                // file name in the replays folder; empty when none was kept
    std::vector<HistorySplit> splits;  // only for a run

    bool victory() const { return outcome == "victory"; }
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr std::string_view kHistoryFileName = "history.jsonl";
inline constexpr std::size_t kMostHistoryLines = 3000;
inline constexpr std::size_t kKeptHistoryLines = 2000;

std::string HistoryLine(const HistoryEntry& entry);
// The entry of one line; nothing when the line is not a sound entry.
std::optional<HistoryEntry> ParseHistoryLine(std::string_view line);

// The current UTC time as HistoryEntry::date writes it.
std::string HistoryDateNow();

// `history.jsonl` in the data folder.
std::filesystem::path HistoryFile(const std::filesystem::path& dataDir);

// Appends one entry (and trims the file once it is past kMostHistoryLines); false, with a warning
// logged, when it could not be written.
bool AppendHistory(const std::filesystem::path& dataDir, const HistoryEntry& entry);

// Every sound entry, oldest first; damaged and torn lines are skipped with a warning each.
std::vector<HistoryEntry> ReadHistory(const std::filesystem::path& dataDir);

// The attempts at one boss (or 连战) and difficulty, oldest first, for the chart of its times.
struct HistoryAttempts {
    std::vector<double> times;
    std::vector<bool> victories;
    int best = -1;  // the index of the fastest victory (the first of equal ones); -1 without a victory
};
HistoryAttempts AttemptsAt(const std::vector<HistoryEntry>& history, std::string_view boss,
                           std::string_view difficulty);
