#pragma once
// Watches a battle for the app: which fighter fell first, with what health each ended, and how long
// the battle timer ran. A headless run ends a few seconds after the outcome (the end sequence has
// played; the log says so); --summary writes what the referee saw as JSON.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Data;
class FirstFall;

struct BattleSummary {
    std::string boss, difficulty, outcome = "timeout";
    unsigned long long seed = 0;
    double battleTime = 0.0;
    bool newRecord = false;
    float bossMax = 0, bossFinal = 0, playerMax = 0, playerFinal = 0;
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
    void Bind();
    void Decide(const char* outcome);

    platform::Ref<Data> player_, boss_;
    platform::Ref<FirstFall> firstFall_;
    float playerMax_ = 0, playerFinal_ = 0, bossMax_ = 0, bossFinal_ = 0;
    std::optional<std::string> outcome_;
    double decidedAt_ = 0.0;
    bool quitRequested_ = false;
    std::string bestBefore_;
};
