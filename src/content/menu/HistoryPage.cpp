/*
 * Shows the stored battles twice: as pages of rows, newest first, and as a chart of attempt times
 * for one boss and difficulty. Reload reads the history into `history_`, and the other methods
 * work from that copy, so a battle recorded later appears after the next Reload. Turning pages
 * redraws just the rows, and changing the boss or difficulty redraws just the chart.
 * BuildHistoryPage makes the widgets and connects the buttons but reads nothing, so Reload must be
 * called before the page has anything to show.
 */
#include "content/menu/HistoryPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/HudStyle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/TimeManager.h"
#include "shell/Boss.h"
#include "shell/Difficulty.h"
#include "shell/ReplayShelf.h"
#include "shell/text/ShownNames.h"
#include "shell/text/Texts.h"

namespace content {
namespace {

using namespace hud;
using platform::Object;

// The page's texts.
constexpr const char* kGauntlet = "连战";  // the history names a run so, in every language
constexpr const char* kPageLine = "{} / {}";

// The chart's box is built at this size, and ShowChart uses it to turn fractions of the chart into
// canvas units; the two must agree or the lines' widths go wrong.
constexpr Vec2 kChartSize{620.0f, 260.0f};
constexpr float kLineWidth = 4.0f;
constexpr float kDotSize = 16.0f;
constexpr float kRingSize = 34.0f;

std::string_view ChartBossName(int index) {
    if (index < static_cast<int>(kAllBosses.size()))
        return BossDisplayName(kAllBosses[static_cast<std::size_t>(index)]);
    // The index one past the last boss stands for the gauntlet, which is why kChartBosses is one
    // more than the number of bosses.
    return kGauntlet;
}
constexpr int kChartBosses = static_cast<int>(kAllBosses.size()) + 1;

std::string TimeText(double seconds) {
    const std::string t = TimeManager::DisplayFormattedTime(static_cast<float>(seconds));
    return t.empty() ? "——" : t;
}

// "12-25 18:04" of "2026-12-25T18:04:05Z"; the date as it stands when it is shaped otherwise.
std::string ShortDate(const std::string& date) {
    // The length is tested first so that positions 4 and 10 exist and the 5 characters from 11 are
    // complete. The fallback may be shorter than 16 or empty: substr from 0 accepts both.
    if (date.size() >= 16 && date[4] == '-' && date[10] == 'T')
        return date.substr(5, 5) + " " + date.substr(11, 5);
    return date.substr(0, 16);
}

std::filesystem::path DataDir() {
    // The history and the replays are looked for beside the settings file. The path is empty when
    // that file's path has no parent folder, which Reload and ShowRows test for.
    return platform::SettingsStore::Instance().filePath().parent_path();
}

platform::Text& LabelOf(platform::Button& button) {
    // Takes the first Text under the button without a test, so it is meant for buttons that carry
    // one, such as LabelButton's.
    return *button.object().GetComponentsInChildren<platform::Text>(true).front();
}

// A full-size child of the chart that draws one polygon of it.
platform::Image& ChartShape(Object& chart, const std::string& name, Color color) {
    // Filling the chart makes the polygon's 0..1 coordinates the chart's own; the shape stays
    // hidden until ShowChart has a line for it.
    Object& o = Fill(chart, name);
    platform::Image& image = Paint(o, color, platform::ImageShape::Polygon);
    o.SetActive(false);
    return image;
}

}  // namespace

void HistoryPage::Reload() {
    const std::filesystem::path dir = DataDir();
    history_ = dir.empty() ? std::vector<HistoryEntry>{} : ReadHistory(dir);
    page_ = 0;
    // The chart opens on the latest battle's boss and difficulty.
    if (!history_.empty()) {
        const HistoryEntry& last = history_.back();
        for (int i = 0; i < kChartBosses; ++i) {
            // A name that matches no boss leaves the previous choice in place, as does an unknown
            // difficulty below.
            if (ChartBossName(i) == last.boss) boss_ = i;
        }
        if (const auto d = DifficultyFromDisplayName(last.difficulty)) difficulty_ = static_cast<int>(*d);
    }
    ShowRows();
    ShowChart();
}

void HistoryPage::TurnPage(int by) {
    // Rounds up: kRows + 1 battles give (2 * kRows) / kRows = 2 pages. The minimum of 1 keeps the
    // clamp's range valid when the history is empty.
    const int pages = std::max(1, (static_cast<int>(history_.size()) + kRows - 1) / kRows);
    page_ = std::clamp(page_ + by, 0, pages - 1);
    ShowRows();
}

void HistoryPage::NextBoss() {
    boss_ = (boss_ + 1) % kChartBosses;
    ShowChart();
}

void HistoryPage::NextDifficulty() {
    difficulty_ = (difficulty_ + 1) % static_cast<int>(kAllDifficulties.size());
    ShowChart();
}

void HistoryPage::ShowRows() {
    const int count = static_cast<int>(history_.size());
    const int pages = std::max(1, (count + kRows - 1) / kRows);
    const std::filesystem::path dir = DataDir();
    for (int r = 0; r < kRows; ++r) {
        // Newest first: row 0 of page 0 is the last line of the history.
        const int index = count - 1 - (page_ * kRows + r);
        Row& row = rows[static_cast<std::size_t>(r)];
        platform::Text* text = row.text.Get();
        platform::Button* watch = row.watch.Get();
        if (text == nullptr || watch == nullptr) continue;
        // Past the oldest battle. The row is emptied rather than left, as it may still hold text
        // from another page; just the very first row of an empty history says there are none.
        if (index < 0) {
            text->text = count == 0 && r == 0 ? Tr(TextId::HistoryNoBattles) : std::string();
            watch->object().SetActive(false);
            continue;
        }
        const HistoryEntry& e = history_[static_cast<std::size_t>(index)];
        text->text =
            fmt::format("{}  {} · {}  {}  {}", ShortDate(e.date), ShownName(e.boss), ShownName(e.difficulty),
                        Tr(e.victory() ? TextId::HistoryVictory : TextId::HistoryDefeat), TimeText(e.time));
        // A battle can be listed without its replay, so the button appears only where the file is
        // still kept.
        watch->object().SetActive(!dir.empty() && KeptReplay(dir, e.replay).has_value());
    }
    if (platform::Text* t = pageText.Get()) t->text = fmt::format(kPageLine, page_ + 1, pages);
    if (platform::Button* b = previous.Get()) b->interactable = page_ > 0;
    if (platform::Button* b = next.Get()) b->interactable = page_ + 1 < pages;
}

void HistoryPage::ShowChart() {
    const std::string_view boss = ChartBossName(boss_);
    const std::string_view difficulty = DifficultyDisplayName(static_cast<Difficulty>(difficulty_));
    if (platform::Text* t = bossLabel.Get())
        t->text = fmt::format(fmt::runtime(Tr(TextId::HistoryBossChoice)), ShownName(boss));
    if (platform::Text* t = difficultyLabel.Get())
        t->text = fmt::format(fmt::runtime(Tr(TextId::HistoryDifficultyChoice)), ShownName(difficulty));
    HistoryAttempts all = AttemptsAt(history_, boss, difficulty);
    // The latest attempts, as many as the chart has points.
    const std::size_t first = all.times.size() > kChartPoints ? all.times.size() - kChartPoints : 0;
    const int n = static_cast<int>(all.times.size() - first);
    // Say 12 attempts are stored and the last 10 drawn, so `first` is 2: a best at 5 becomes point
    // 3, and one at 1 becomes -1, which hides the ring.
    const int best = all.best - static_cast<int>(first);  // may lie before the points drawn
    double slow = 0.0, fast = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = all.times[first + static_cast<std::size_t>(i)];
        slow = i == 0 ? t : std::max(slow, t);
        fast = i == 0 ? t : std::min(fast, t);
    }
    // A best from before the drawn points still counts for the bottom of the scale, so the drawn
    // dots may all sit above it.
    if (all.best >= 0) fast = std::min(fast, all.times[static_cast<std::size_t>(all.best)]);
    // One attempt, or equal times, would divide by zero; with 1.0 instead, the points sit at the
    // top, y 0.1.
    const double span = slow - fast > 1e-6 ? slow - fast : 1.0;
    // A point's place, 0..1 of the chart with (0, 0) top-left: attempts left to right, slower
    // higher, so the best sits lowest; a margin keeps the dots inside.
    const auto place = [&](int i, double t) {
        // Three attempts of 120, 90 and 60 seconds land at (0.05, 0.1), (0.41, 0.5) and (0.77,
        // 0.9). Stopping at 0.77 leaves room at the right for the time labels, which begin 124
        // units from the edge, at 0.8.
        const float x = n <= 1 ? 0.4f : 0.05f + 0.72f * static_cast<float>(i) / static_cast<float>(n - 1);
        const float y = 0.1f + 0.8f * static_cast<float>((slow - t) / span);
        return Vec2{x, y};
    };
    // A dot (or the best's ring) centred on a point of the chart.
    const auto square = [](platform::Image& image, Vec2 centre, float size) {
        auto& rt = *image.object().GetComponent<platform::RectTransform>();
        rt.anchorMin = rt.anchorMax = centre;
        rt.sizeDelta = {size, size};
        rt.anchoredPosition = {};
    };
    for (int i = 0; i < kChartPoints; ++i) {
        platform::Image* dot = dots[static_cast<std::size_t>(i)].Get();
        if (dot == nullptr) continue;
        const bool shown = i < n;
        dot->object().SetActive(shown);
        if (!shown) continue;
        const std::size_t k = first + static_cast<std::size_t>(i);
        square(*dot, place(i, all.times[k]), kDotSize);
        // `victories` runs parallel to `times`, so it takes the same offset index `k`; defeats are
        // drawn in vermilion.
        dot->color = all.victories[k] ? kCream : kVermilion;
    }
    for (int i = 0; i + 1 < kChartPoints; ++i) {
        platform::Image* line = lines[static_cast<std::size_t>(i)].Get();
        if (line == nullptr) continue;
        const bool shown = i + 1 < n;
        line->object().SetActive(shown);
        if (!shown) continue;
        const Vec2 a = place(i, all.times[first + static_cast<std::size_t>(i)]);
        const Vec2 b = place(i + 1, all.times[first + static_cast<std::size_t>(i) + 1]);
        // A thin quad from a to b, its width the same in canvas units whatever the slope.
        const Vec2 d{(b.x - a.x) * kChartSize.x, (b.y - a.y) * kChartSize.y};
        const float length = std::max(1e-3f, std::sqrt(d.x * d.x + d.y * d.y));
        // `side` is the perpendicular, half a line width long, brought back to chart fractions.
        // For a level line it is (0, 2 / 260), and adding and subtracting it gives the full 4
        // units.
        const Vec2 side{-d.y / length * kLineWidth * 0.5f / kChartSize.x,
                        d.x / length * kLineWidth * 0.5f / kChartSize.y};
        const Vec2 quad[4] = {{a.x + side.x, a.y + side.y},
                              {b.x + side.x, b.y + side.y},
                              {b.x - side.x, b.y - side.y},
                              {a.x - side.x, a.y - side.y}};
        line->SetPolygon(quad);
    }
    if (platform::Image* ring = bestRing.Get()) {
        // `best` is negative both when there is no victory and when the best is older than the
        // drawn points; the text below still gives its time in the second case.
        ring->object().SetActive(best >= 0 && best < n);
        if (best >= 0 && best < n)
            square(*ring, place(best, all.times[static_cast<std::size_t>(all.best)]), kRingSize);
    }
    // Counted over the full list, like the number of attempts beside it, not just the points
    // drawn.
    int wins = 0;
    for (bool v : all.victories)
        wins += v ? 1 : 0;
    if (platform::Text* t = bestText.Get()) {
        if (all.times.empty()) {
            t->text = Tr(TextId::HistoryNoAttempts);
        } else {
            t->text = fmt::format(fmt::runtime(Tr(TextId::HistoryBestLine)),
                                  all.best >= 0 ? TimeText(all.times[static_cast<std::size_t>(all.best)])
                                                : Tr(TextId::HistoryNoVictory),
                                  all.times.size(), wins);
        }
    }
    // With nothing drawn `slow` and `fast` are still 0, so the labels are cleared instead of
    // showing a time.
    if (platform::Text* t = slowText.Get()) t->text = n > 0 ? TimeText(slow) : "";
    if (platform::Text* t = fastText.Get()) t->text = n > 0 ? TimeText(fast) : "";
}

void HistoryPage::Watch(int row) {
    // The same arithmetic as in ShowRows, from the page at the moment of the click, so a button
    // needs to know its row number alone.
    const int index = static_cast<int>(history_.size()) - 1 - (page_ * kRows + row);
    if (index < 0) return;
    const HistoryEntry& e = history_[static_cast<std::size_t>(index)];
    const auto file = KeptReplay(DataDir(), e.replay);
    if (!file) {
        platform::Log::Warning("回放 {} 已不在", e.replay);
        // The file may have gone since the rows were drawn; drawing them again takes the button
        // away.
        ShowRows();
        return;
    }
    platform::Log::Info("回放：{}", e.replay);
    RequestWatch(*file);
}

HistoryPage& BuildHistoryPage(Object& page) {
    auto& history = page.AddComponent<HistoryPage>();
    // The list, on the left.
    Object& list = Box(page, "historyList", {0.5f, 0.0f}, {680, 470}, {-350, 240});
    Write(Box(list, "title", {0.5f, 0.0f}, {680, 50}, {0, 50}), TextId::HistoryListTitle, kBodyText,
          kGoldBright);
    for (int r = 0; r < HistoryPage::kRows; ++r) {
        const float y = 100.0f + 50.0f * static_cast<float>(r);
        const std::string n = std::to_string(r);
        HistoryPage::Row& row = history.rows[static_cast<std::size_t>(r)];
        row.text = &Write(Box(list, "row" + n, {0.5f, 0.0f}, {540, 48}, {-70, y}), "", kSmallText, kCream,
                          platform::TextAnchor::MiddleLeft);
        platform::Button& watch =
            LabelButton(list, "watch" + n, TextId::HistoryWatch, {0.5f, 0.0f}, {275, y}, {120, 46});
        LabelOf(watch).fontSize = kSmallText;
        // `r` is copied because the loop is over when the click comes.
        watch.onClick.AddListener(&history, [&history, r] { history.Watch(r); });
        row.watch = &watch;
    }
    history.previous =
        &LabelButton(list, "previous", TextId::HistoryPrevious, {0.5f, 0.0f}, {-220, 420}, {200, 60});
    history.next = &LabelButton(list, "next", TextId::HistoryNext, {0.5f, 0.0f}, {220, 420}, {200, 60});
    for (platform::Button* b : {history.previous.Get(), history.next.Get()})
        LabelOf(*b).fontSize = kSmallText;
    history.previous->onClick.AddListener(&history, [&history] { history.TurnPage(-1); });
    history.next->onClick.AddListener(&history, [&history] { history.TurnPage(1); });
    history.pageText =
        &Write(Box(list, "pageNumber", {0.5f, 0.0f}, {200, 60}, {0, 420}), "", kSmallText, kCreamDim);

    // The chart, on the right: which boss and difficulty, the times of its attempts, the best.
    Object& side = Box(page, "historyChart", {0.5f, 0.0f}, {680, 470}, {350, 240});
    // Both choice labels start empty and are written by ShowChart, which is why pointers to them
    // are kept.
    platform::Button& bossChoice = LabelButton(side, "boss", "", {0.5f, 0.0f}, {-130, 50}, {300, 52});
    platform::Button& difficultyChoice =
        LabelButton(side, "difficulty", "", {0.5f, 0.0f}, {180, 50}, {220, 52});
    history.bossChoice = &bossChoice;
    history.difficultyChoice = &difficultyChoice;
    history.bossLabel = &LabelOf(bossChoice);
    history.difficultyLabel = &LabelOf(difficultyChoice);
    history.bossLabel->fontSize = kSmallText;
    history.difficultyLabel->fontSize = kSmallText;
    bossChoice.onClick.AddListener(&history, [&history] { history.NextBoss(); });
    difficultyChoice.onClick.AddListener(&history, [&history] { history.NextDifficulty(); });
    Object& chart = Box(side, "chart", {0.5f, 0.0f}, kChartSize, {30, 240});
    Paint(chart, kTrack);
    GoldEdge(chart, 0.0f, 2.0f, kGold);
    history.chart = &chart;
    // The slowest and fastest times drawn, level with the top and bottom points, right of them.
    history.slowText =
        &Write(Box(chart, "slowest", {1.0f, 0.0f}, {120, 26}, {-64, 26}), "", 22.0f, kCreamDim);
    history.fastText =
        &Write(Box(chart, "fastest", {1.0f, 1.0f}, {120, 26}, {-64, -26}), "", 22.0f, kCreamDim);
    for (int i = 0; i + 1 < HistoryPage::kChartPoints; ++i)
        history.lines[static_cast<std::size_t>(i)] = &ChartShape(chart, "line" + std::to_string(i), kGold);
    // The ring of the best under its dot, the dots over the lines.
    platform::Image& ring = Paint(Box(chart, "bestRing", {0.5f, 0.5f}, {kRingSize, kRingSize}), kGoldBright,
                                  platform::ImageShape::Circle);
    ring.object().SetActive(false);
    history.bestRing = &ring;
    for (int i = 0; i < HistoryPage::kChartPoints; ++i) {
        platform::Image& dot =
            Paint(Box(chart, "dot" + std::to_string(i), {0.5f, 0.5f}, {kDotSize, kDotSize}), kCream,
                  platform::ImageShape::Circle);
        dot.object().SetActive(false);
        history.dots[static_cast<std::size_t>(i)] = &dot;
    }
    history.bestText =
        &Write(Box(side, "best", {0.5f, 0.0f}, {680, 50}, {0, 410}), "", kSmallText, kGoldBright);
    return history;
}

}  // namespace content
