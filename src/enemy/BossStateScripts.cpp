#include "enemy/BossStateScripts.h"

#include "enemy/EnemyAttackFinish.h"
#include "enemy/EnemyEvadeFinish.h"
#include "enemy/EnemyHurtFinish.h"
#include "enemy/EnemyParryFinish.h"
#include "enemy/EnemySpellFinish.h"
#include "platform/animation/StateScriptRegistry.h"

namespace {

// Registers once: a second start-up (tests build many worlds) leaves the registry as it is.
template <class T>
void Register() {
    if (!platform::StateScriptRegistry::Contains(T::kScriptName))
        platform::StateScriptRegistry::Register<T>(T::kScriptName);
}

}  // namespace

void RegisterBossStateScripts() {
    Register<EnemyAttackFinish>();
    Register<EnemyEvadeFinish>();
    Register<EnemyHurtFinish>();
    Register<EnemyParryFinish>();
    Register<EnemySpellFinish>();
}
