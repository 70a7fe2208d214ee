#pragma once
// The 记录 page's history: the last battles as a list, newest first, a page of rows at a time, each
// with 回放 when its replay is kept; and beside it, for a chosen boss (or 连战) and difficulty, a
// chart of the times of its attempts with the best time marked. Read from the data folder each
// time the page opens (and after 清除记录).

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/BattleHistory.h"

namespace platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace platform

namespace content {

class HistoryPage : public platform::Component {
  public:
    static constexpr int kRows = 6;
    static constexpr int kChartPoints = 30;  // the latest attempts drawn

    struct Row {
        platform::Ref<platform::Text> text;
        platform::Ref<platform::Button> watch;
    };
    std::array<Row, kRows> rows;
    platform::Ref<platform::Text> pageText, bossLabel, difficultyLabel, bestText, slowText, fastText;
    platform::Ref<platform::Button> previous, next, bossChoice, difficultyChoice;
    platform::Ref<platform::Object> chart;
    std::array<platform::Ref<platform::Image>, kChartPoints> dots;
    std::array<platform::Ref<platform::Image>, kChartPoints - 1> lines;
    platform::Ref<platform::Image> bestRing;

    // Reads the history again and shows its newest page.
    void Reload();
    void TurnPage(int by);
    void NextBoss();
    void NextDifficulty();
    // 回放 on a row of the page shown: asks the app to play that battle's replay.
    void Watch(int row);
    const std::vector<HistoryEntry>& history() const { return history_; }
    int page() const { return page_; }

  protected:
    void OnEnable() override { Reload(); }

  private:
    void ShowRows();
    void ShowChart();

    std::vector<HistoryEntry> history_;
    int page_ = 0;
    int boss_ = 0;        // into the chart's boss list (the three bosses, then 连战)
    int difficulty_ = 0;  // Difficulty value
};

// Builds the list, the chart and their controls into the 记录 page (1400 x 470 above its buttons).
HistoryPage& BuildHistoryPage(platform::Object& page);

}  // namespace content
