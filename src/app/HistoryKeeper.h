#pragma once
// Writes each finished battle into the history (shell/BattleHistory.h). A battle has finished when
// its timer, having run, stops: the fall of a fighter stops it. The entry holds the result panel's
// counters as the panel shows them, so it is written when the panel is filled (kPanelDelay real
// seconds after the end), or earlier when the battle's scene goes or the run ends. A battle left
// from the pause menu never stopped its timer and is no entry.
//
// A 连战 is one entry: the run, with each fight's split, written the moment the run is over. Its
// fights are not written one by one (their clock runs on over the whole run).

#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/BattleHistory.h"

class TimeManager;
struct GauntletResult;

class HistoryKeeper : public platform::Component {
  public:
    // As GameOver waits before it fills the statistics panel.
    static constexpr double kPanelDelay = 6.0;

    std::filesystem::path dataDir;
    // The replay being recorded of this run, named by the first battle that finishes in it.
    std::string replayName;

    // Writes the battle that has finished but is not written yet.
    void Flush();
    int written() const { return written_; }

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Finished(const TimeManager& timer);
    void TakeCounts();
    void RunFinished(const GauntletResult& run);

    platform::Ref<TimeManager> watched_;
    bool sawRunning_ = false;
    bool pending_ = false;
    double finishedAt_ = 0.0;
    HistoryEntry entry_;
    int written_ = 0;
    bool listening_ = false;
};
