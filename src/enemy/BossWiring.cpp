#include "enemy/BossWiring.h"

#include "enemy/BossController.h"
#include "player/Data.h"
#include "player/FirstFall.h"

void WireBossToRecord(BossController& boss, Data& data) {
    data.OnTakeLightDamage.AddListener(&boss, &BossController::OnTakeLightDamage);
    data.OnTakeDamage.AddListener(&boss, &BossController::OnTakeDamage);
    // Virtual: the concrete boss's knock-out and freeze-break reactions are the ones called.
    data.OnKnockOut.AddListener(&boss, &BossController::BeKnockOut);
    data.BreakFrozen.AddListener(&boss, &BossController::BreakFroze);
    // Blows that land on the fallen boss raise OnDie again; the death animation starts once.
    FirstFall::Of(data).onFirstFall.AddListener(&boss, [&boss](Data&) { boss.OnDie(); });
}
