#include "enemy/BossWiring.h"

#include "enemy/BossController.h"
#include "player/Data.h"

void WireBossToRecord(BossController& boss, Data& data) {
    data.OnTakeLightDamage.AddListener(&boss, &BossController::OnTakeLightDamage);
    data.OnTakeDamage.AddListener(&boss, &BossController::OnTakeDamage);
    // Virtual: the concrete boss's knock-out and freeze-break reactions are the ones called.
    data.OnKnockOut.AddListener(&boss, &BossController::BeKnockOut);
    data.BreakFrozen.AddListener(&boss, &BossController::BreakFroze);
    data.OnDie.AddListener(&boss, &BossController::OnDie);
}
