/*
 * Turns history entries into aligned terminal text. HistoryTableText first makes every cell a
 * string, headings included, then measures each column's widest cell in terminal columns rather
 * than bytes, and only then pads and joins the lines. Below the table it groups the entries by
 * boss and difficulty and prints each group's attempts. PrintHistory checks the journal for an
 * error before it builds any of this.
 */
#include "app/HistoryTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/LineJournal.h"
#include "player/TimeManager.h"

namespace app {
namespace {

// The terminal's texts of this table.
constexpr const char* kHeadings[] = {"日期",     "首领",   "难度", "结果", "用时", "棍势球",   "总伤害",
                                     "最高一击", "总承伤", "饮酒", "闪避", "格挡", "四球重击", "回放"};
constexpr const char* kVictory = "胜";
constexpr const char* kDefeat = "败";
constexpr const char* kNoBattles = "尚无战斗记录。";
constexpr const char* kBestHeading = "各首领与难度：";
constexpr const char* kNoBest = "未胜";
constexpr const char* kSplit = "分段";

// Columns a text takes on a terminal: CJK characters and full-width forms take two.
std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the UTF-8 sequence: 日 is E6 97 A5, and E6 >> 4 is 0xE,
        // so it takes three bytes.
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        // The mask keeps the lead byte's payload bits. For 日 it is 0x3F >> 2 = 0x0F, which leaves
        // 6; the next two bytes add six bits each and give U+65E5, a character of two columns.
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        // The size test keeps a sequence cut off at the end of the text from being read past it.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        columns +=
            code >= 0x1100 && (code <= 0x115F || (code >= 0x2E80 && code <= 0xA4CF) ||
                               (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                               (code >= 0xFF00 && code <= 0xFF60))
                ? 2
                : 1;
        i += static_cast<std::size_t>(length);
    }
    return columns;
}

std::string TimeText(double seconds) {
    const std::string t = TimeManager::DisplayFormattedTime(static_cast<float>(seconds));
    // An empty result of the formatter is shown as a dash, so the column does not look skipped.
    return t.empty() ? "——" : t;
}

// The cells must stay in the order and number of kHeadings: HistoryTableText sizes its widths from
// the heading row and indexes them by each row's cells.
std::vector<std::string> Row(const HistoryEntry& e) {
    const HistoryCounts& c = e.counts;
    // The four-ball counter is divided by 4 in whole numbers, so 8 shows as 2 and 7 as 1.
    return {e.date,
            e.boss,
            e.difficulty,
            e.victory() ? kVictory : kDefeat,
            TimeText(e.time),
            std::to_string(c.ballCount),
            std::to_string(c.cumulativeHarm),
            std::to_string(c.maximumDamagePerShot),
            std::to_string(c.cumulativeInjury),
            std::to_string(c.drinkCount),
            std::to_string(c.perfectDodgeCount),
            std::to_string(c.parryCount),
            std::to_string(c.fourBallHeavyATKCount / 4),
            e.replay.empty() ? "——" : e.replay};
}

}  // namespace

std::string HistoryTableText(const std::vector<HistoryEntry>& history) {
    if (history.empty()) return std::string(kNoBattles) + "\n";
    std::vector<std::vector<std::string>> rows;
    rows.emplace_back(std::begin(kHeadings), std::end(kHeadings));
    for (const HistoryEntry& e : history)
        rows.push_back(Row(e));
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], Columns(row[i]));
    }
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            line += rows[r][i];
            // The last cell gets no padding, so no line ends in spaces. Others are filled to the
            // column's width plus a gap of two: 4 columns of text in a width of 6 get 4 spaces.
            if (i + 1 < rows[r].size()) line.append(widths[i] - Columns(rows[r][i]) + 2, ' ');
        }
        out += line + "\n";
        // Row 0 holds the headings, so row r belongs to history[r - 1].
        if (r == 0) continue;
        const HistoryEntry& e = history[r - 1];
        for (const HistorySplit& s : e.splits)
            out += fmt::format("    {} {} {}\n", kSplit, s.boss, TimeText(s.time));
    }
    // The chart of the 记录 page, in words: each pair's times over its attempts, the best marked *.
    out += fmt::format("\n{}\n", kBestHeading);
    // A vector with a linear search keeps the pairs in the order of their first battle, which a
    // sorted container would lose.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const HistoryEntry& e : history) {
        if (std::find(pairs.begin(), pairs.end(), std::pair{e.boss, e.difficulty}) == pairs.end())
            pairs.emplace_back(e.boss, e.difficulty);
    }
    for (const auto& [boss, difficulty] : pairs) {
        const HistoryAttempts a = AttemptsAt(history, boss, difficulty);
        std::size_t wins = 0;
        for (bool v : a.victories)
            wins += v ? 1 : 0;
        std::string times;
        for (std::size_t i = 0; i < a.times.size(); ++i) {
            times += ' ';
            // A negative best matches no index, so no attempt is starred, and the summary shows
            // kNoBest.
            if (static_cast<int>(i) == a.best) times += '*';
            times += a.victories[i] ? TimeText(a.times[i]) : std::string(kDefeat);
        }
        out +=
            fmt::format("  {} {}  {}/{}  {}:{}\n", boss, difficulty, wins, a.times.size(),
                        a.best >= 0 ? TimeText(a.times[static_cast<std::size_t>(a.best)]) : kNoBest, times);
    }
    return out;
}

int PrintHistory(const std::filesystem::path& dataDir) {
    const platform::JournalRead check = platform::ReadJournal(HistoryFile(dataDir));
    if (!check.error.empty()) {
        fmt::print(stderr, "qitian: {}: {}\n", HistoryFile(dataDir).string(), check.error);
        return 2;
    }
    fmt::print("{}", HistoryTableText(ReadHistory(dataDir)));
    return 0;
}

}  // namespace app
