#pragma once
// Puts a mark where a combat moment happens between the two fighters: a parry ring where the
// parrying fighter met the blow, a guard-break burst on the chest of the fighter whose guard gave
// way, and the perfect-dodge lines on the fighter who slipped the blow. One mark of each kind is
// made up front and shown again for each moment.
//
//   auto& sparks = object.AddComponent<CombatSparks>();
//   sparks.Watch(playerRecord);
//   sparks.Watch(opponentRecord);

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "presentation/ImpactMark.h"

class Data;

class CombatSparks : public platform::Component {
  public:
    static constexpr int kSortingOrder = 30;  // over both fighters

    // Shows the marks of this fighter's moments (up to two fighters).
    void Watch(Data& fighter);

    ImpactMark* mark(ImpactMark::Kind kind) const { return marks_[static_cast<int>(kind)]; }

  protected:
    void OnCreate() override;

  private:
    void Show(ImpactMark::Kind kind, const Data& fighter, float reach);

    ImpactMark* marks_[3] = {};
};
