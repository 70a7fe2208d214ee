/*
 * Lowers the enemy's action flags from its animation states. The base class caches the enemy on
 * entry, asks EndsNow on each update until it says yes, then runs the subclass's Lower. Leaving
 * the state runs Lower again, even if the pass has already ended, so every Lower must be
 * repeatable and must cope with a null enemy.
 */
#include "enemy/EnemyFlagScripts.h"

#include "enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateScriptRegistry.h"
#include "player/SolidStone.h"

namespace {

template <class T>
void Register() {
    if (!platform::StateScriptRegistry::Contains(T::kScriptName))
        platform::StateScriptRegistry::Register<T>(T::kScriptName);
}

// How far into its pass the state is (a held last frame counts as the end).
float Progress(const platform::AnimatorStateInfo& state) {
    // A time of 0.4 goes through WrappedTime, while 1.3 gives 1, so a timing of up to 1 still
    // counts as reached when an update has jumped past the end of the clip.
    return state.normalizedTime >= 1.0f ? 1.0f : state.WrappedTime();
}

}  // namespace

void RegisterEnemyFlagScripts() {
    Register<NPCActionFinish>();
    Register<NPCEvadeFinish>();
    Register<NPCHurtFinish>();
    Register<NPCSpellFinish>();
}

// ---- The shared pass ------------------------------------------------------------------------------

void EnemyActionEnd::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    enemy_ = animator.GetComponent<Enemy>();
    ended_ = false;
    if (Enemy* e = enemy_.Get()) Begin(*e);
}

void EnemyActionEnd::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                                   int) {
    if (!ended_ && EndsNow(state)) End(animator);
}

// Covers a clip cut short before its timing; without this the flag would stay up and the states
// waiting for it would hang.
void EnemyActionEnd::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    End(animator);
}

bool EnemyActionEnd::EndsNow(const platform::AnimatorStateInfo& state) const {
    return Progress(state) >= state.Timing(timing_);
}

void EnemyActionEnd::End(platform::Animator& animator) {
    ended_ = true;
    Lower(animator, enemy_.Get());
}

// ---- Attacks and guard techniques -----------------------------------------------------------------

void NPCActionFinish::Lower(platform::Animator& animator, Enemy* enemy) {
    if (enemy == nullptr) return;
    enemy->isAttack = enemy->isHeavyAttack = false;
    animator.SetBool("isAttack", false);
    enemy->RestoreCollider();
}

// ---- Evades ---------------------------------------------------------------------------------------

void NPCEvadeFinish::Lower(platform::Animator& animator, Enemy* enemy) {
    // EnemyEvadeState polls this flag and goes back to idle once it is down.
    if (enemy != nullptr) enemy->isEvade = false;
    animator.SetBool("isEvade", false);
}

// ---- The stagger ----------------------------------------------------------------------------------

void NPCHurtFinish::Begin(Enemy& enemy) {
    enemy.isHurt = true;
}

void NPCHurtFinish::Lower(platform::Animator&, Enemy* enemy) {
    // EnemyHurtState holds the enemy until this flag falls.
    if (enemy != nullptr) enemy->isHurt = false;
}

// ---- Rock solid: it also ends on the first frame of a stagger -----------------------------------------

bool NPCSpellFinish::EndsNow(const platform::AnimatorStateInfo& state) const {
    const Enemy* e = enemy();
    // Without an enemy the timing is ignored as well, so the pass ends only on exit, where Lower
    // still clears the animator bool.
    return e != nullptr && (EnemyActionEnd::EndsNow(state) || e->isHurt);
}

void NPCSpellFinish::Lower(platform::Animator& animator, Enemy* enemy) {
    animator.SetBool("isSpell", false);
    if (enemy == nullptr) return;
    enemy->isSpell = false;
    if (SolidStone* look = enemy->solidStone.Get()) look->EndChange();
}
