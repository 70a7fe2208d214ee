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
    return state.normalizedTime >= 1.0f ? 1.0f : state.WrappedTime();
}

}  // namespace

void RegisterEnemyFlagScripts() {
    Register<NPCActionFinish>();
    Register<NPCEvadeFinish>();
    Register<NPCHurtFinish>();
    Register<NPCSpellFinish>();
}

// ---- Attacks and guard techniques -----------------------------------------------------------------

void NPCActionFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    enemy_ = animator.GetComponent<Enemy>();
    ended_ = false;
}

void NPCActionFinish::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                                    int) {
    if (!ended_ && Progress(state) >= state.Timing("actionEnd")) End(animator);
}

void NPCActionFinish::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    End(animator);
}

void NPCActionFinish::End(platform::Animator& animator) {
    ended_ = true;
    Enemy* enemy = enemy_.Get();
    if (enemy == nullptr) return;
    enemy->isAttack = enemy->isHeavyAttack = false;
    animator.SetBool("isAttack", false);
    enemy->RestoreCollider();
}

// ---- Evades ---------------------------------------------------------------------------------------

void NPCEvadeFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    enemy_ = animator.GetComponent<Enemy>();
    ended_ = false;
}

void NPCEvadeFinish::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                                   int) {
    if (!ended_ && Progress(state) >= state.Timing("evadeEnd")) End(animator);
}

void NPCEvadeFinish::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    End(animator);
}

void NPCEvadeFinish::End(platform::Animator& animator) {
    ended_ = true;
    if (Enemy* enemy = enemy_.Get()) enemy->isEvade = false;
    animator.SetBool("isEvade", false);
}

// ---- The stagger ----------------------------------------------------------------------------------

void NPCHurtFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    enemy_ = animator.GetComponent<Enemy>();
    ended_ = false;
    if (Enemy* enemy = enemy_.Get()) enemy->isHurt = true;
}

void NPCHurtFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    if (ended_ || Progress(state) < state.Timing("hurtEnd")) return;
    ended_ = true;
    if (Enemy* enemy = enemy_.Get()) enemy->isHurt = false;
}

void NPCHurtFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (Enemy* enemy = enemy_.Get()) enemy->isHurt = false;
}

// ---- Rock solid -----------------------------------------------------------------------------------

void NPCSpellFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    enemy_ = animator.GetComponent<Enemy>();
    ended_ = false;
}

void NPCSpellFinish::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                                   int) {
    const Enemy* enemy = enemy_.Get();
    if (ended_ || enemy == nullptr) return;
    if (Progress(state) >= state.Timing("spellEnd") || enemy->isHurt) End(animator);
}

void NPCSpellFinish::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    End(animator);
}

void NPCSpellFinish::End(platform::Animator& animator) {
    ended_ = true;
    animator.SetBool("isSpell", false);
    Enemy* enemy = enemy_.Get();
    if (enemy == nullptr) return;
    enemy->isSpell = false;
    if (SolidStone* look = enemy->solidStone.Get()) look->EndChange();
}
