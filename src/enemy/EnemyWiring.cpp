#include "enemy/EnemyWiring.h"

#include "enemy/Enemy.h"
#include "player/Data.h"
#include "player/FirstFall.h"

void WireEnemyToRecord(Enemy& enemy, Data& data) {
    data.OnTakeLightDamage.AddListener(&enemy, &Enemy::OnTakeLightDamage);
    data.OnTakeDamage.AddListener(&enemy, &Enemy::OnTakeDamage);
    data.OnKnockOut.AddListener(&enemy, &Enemy::BeKnockOut);
    // Blows that land on the fallen enemy raise OnDie again; the death animation starts once.
    FirstFall::Of(data).onFirstFall.AddListener(&enemy, [&enemy](Data&) { enemy.OnDie(); });
}
