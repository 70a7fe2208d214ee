#pragma once
// The practice court's counting panel: the parries and perfect dodges made since the court was
// first entered (they go on counting over the court's restarts) and the damage of the last blow
// that landed, on either fighter. The texts change only when a count or a blow changes them.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}
class Data;

// The court's totals, a data asset that outlives the court's scene.
struct TrainingRecord {
    std::int32_t parries = 0;
    std::int32_t perfectDodges = 0;
};

class TrainingTally : public platform::Component {
  public:
    platform::Ref<Data> player;
    platform::Ref<Data> boss;
    platform::Ref<platform::Text> parryText;
    platform::Ref<platform::Text> dodgeText;
    platform::Ref<platform::Text> lastBlowText;
    // The court's totals ("TrainingRecord" among the data assets unless set).
    TrainingRecord* record = nullptr;

    // The last blow's damage and whom it struck (0 before any).
    int lastBlowDamage() const { return lastBlow_; }
    bool lastBlowOnBoss() const { return lastOnBoss_; }

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void HealthChanged(Data& fighter);
    void ShowCounts();
    void ShowLastBlow();

    // The battle counters as last seen; they restart from 0 with every new game.
    std::int32_t seenParries_ = 0;
    std::int32_t seenDodges_ = 0;
    float playerHealth_ = 0.0f;
    float bossHealth_ = 0.0f;
    int lastBlow_ = 0;
    bool lastOnBoss_ = false;
};
