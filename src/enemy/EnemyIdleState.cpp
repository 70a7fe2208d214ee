/*
 * Stands the enemy still and, once the decision timer has run out with the player found, picks
 * running, walking or a combo by distance. A stagger is checked first and overrides the decision.
 */
#include "enemy/Enemy.h"
#include "enemy/EnemyStates.h"
#include "platform/core/Time.h"

void EnemyIdleState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    enemy.currentSpeed = 0.0f;
    enemy.Stop();
    enemy.SetWalkBools(false, false, false, false);
    decisionTimer = decisionInterval;
}

void EnemyIdleState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    if (e.isHurt) {
        e.SwitchState(NPCstate::hurt);
        return;
    }
    if (!e.FoundPlayer()) return;
    if (e.isFrozen || e.isEvade || e.trainingMode || !e.target) return;
    // Counts only on frames that pass the checks above, so a freeze or a lost player pauses the
    // countdown rather than restarting it.
    decisionTimer -= platform::Time::deltaTime;
    if (decisionTimer > 0.0f) return;
    // The timer stays run down: the decision comes on the first frame the attack has ended.
    if (e.isAttack) return;

    decisionTimer = decisionInterval;
    e.FilpTo(e.target.Get());
    const float d = e.DistanceToTarget();
    if (d >= kRunFrom) {
        e.SwitchState(NPCstate::run);
        e.WallTurn();
    } else if (d >= kWalkFrom) {
        e.SwitchState(NPCstate::move);
    } else {
        e.SwitchState(NPCstate::combo);
        e.WallTurn();
    }
}
