#pragma once
// On DaSheng's evade states (the leap back and the two evades): its step table raises the
// animation bool "isEvade" for these steps and no code of its lowers it, so leaving the state does,
// however it is left (at its end, or cut short by a hit).

#include <string_view>

#include "platform/animation/StateScript.h"

class DaShengEvadeEnd : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "DaShengEvadeEnd";

    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// Registers DaSheng's own state scripts by name, once; call at start-up with the boss family's.
void RegisterDaShengStateScripts();
