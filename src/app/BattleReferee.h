#pragma once
// Watches a battle for the app: which fighter fell first, with what health each ended, and how long
// the battle timer ran. A headless run ends a few seconds after the outcome (the end sequence has
// played; the log says so); --summary writes what the referee saw as JSON.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/GauntletRun.h"

class Data;
class FirstFall;

// The result panel's counters of one battle.
struct BattleCounts {
    int ballCount = 0, cumulativeHarm = 0, maximumDamagePerShot = 0, cumulativeInjury = 0, medicineCount = 0,
        drinkCount = 0, perfectDodgeCount = 0, parryCount = 0, fourBallHeavyATKCount = 0;
};

struct BattleSummary {
    std::string boss, difficulty, outcome = "timeout";
    unsigned long long seed = 0;
    double battleTime = 0.0;
    bool newRecord = false;
    float bossMax = 0, bossFinal = 0, playerMax = 0, playerFinal = 0;
    // Where each fighter stood, leftmost and rightmost, from the first frame the referee saw it to
    // the outcome; and the floor between the arena's walls, which neither should have left.
    float playerMinX = 0, playerMaxX = 0, bossMinX = 0, bossMaxX = 0;
    float arenaLeft = 0, arenaRight = 0;
    std::optional<BattleCounts> counts;  // none when no battle was counted
    // 连战: the run's fights so far (or as it ended); the figures above are then its last fight's,
    // and battleTime is the run's time.
    std::optional<GauntletResult> gauntlet;
};

class BattleReferee : public platform::Component {
  public:
    std::string boss = "guangzhi";
    std::string difficulty = "xingzhe";
    unsigned long long seed = 0;
    // Real seconds between the outcome and the end of a headless run.
    float quitDelay = 0.0f;

    BattleSummary Summary() const;
    bool decided() const { return outcome_.has_value(); }
    // Writes the summary; false (and a warning) when the file cannot be written.
    bool WriteSummary(const std::string& path) const;

  protected:
    void OnFrame() override;

  private:
    bool InGauntlet() const;
    void Bind();
    void Decide(const char* outcome);

    platform::Ref<Data> player_, boss_;
    platform::Ref<FirstFall> firstFall_;
    void TrackPlace(const Data& fighter, float& minX, float& maxX, bool& seen);
    void TakeBattleFigures();

    float playerMax_ = 0, playerFinal_ = 0, bossMax_ = 0, bossFinal_ = 0;
    float playerMinX_ = 0, playerMaxX_ = 0, bossMinX_ = 0, bossMaxX_ = 0;
    bool playerSeen_ = false, bossSeen_ = false;
    // The battle's time and counters, taken each frame while the battle the referee watches is
    // on: a restart from the result panel starts a new battle whose figures are not this one's.
    double battleTime_ = 0.0;
    std::optional<BattleCounts> counts_;
    std::optional<std::string> outcome_;
    double decidedAt_ = 0.0;
    bool quitRequested_ = false;
    std::string bestBefore_;
    std::optional<GauntletResult> run_;  // 连战: the run as it finished
    bool hearsRun_ = false;
};
