/*
 * Lowers the evade bool whenever a state carrying this script is left, and registers the script
 * under its name.
 */
#include "bosses/DaShengEvadeEnd.h"

#include "bosses/dasheng_comboState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateScriptRegistry.h"

void DaShengEvadeEnd::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    animator.SetBool(dasheng_comboState::kEvadeBool, false);
}

void RegisterDaShengStateScripts() {
    // The check lets start-up code call this repeatedly without registering twice.
    if (!platform::StateScriptRegistry::Contains(DaShengEvadeEnd::kScriptName))
        platform::StateScriptRegistry::Register<DaShengEvadeEnd>(DaShengEvadeEnd::kScriptName);
}
