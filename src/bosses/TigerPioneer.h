#pragma once
// The Tiger Vanguard (虎先锋): a boss controller that fights with punches, kicks and sword cuts in
// combos of one to six steps, chosen by distance from three skill lists; one combo ends with a
// teleport to a fixed side of the ravine. Health, guard and hit damages come from his difficulty
// table (HXF_SetData); his cues are TigerPioneerAudio's, mostly called by his animations.
//
// Animation events he answers besides the controller's: "BeginHeavyAttack" raises super armour for
// the rest of the running blow (the attack state's script lowers it when the blow's state is left).

#include <vector>

#include "bosses/hxf_ComboSet.h"
#include "enemy/BossController.h"
#include "platform/core/Math.h"
#include "platform/core/SceneEvent.h"

class HXF_ToughLevel;
class ITigerPioneerVoice;

class TigerPioneer : public BossController {
  public:
    // At this distance and beyond the far list is used; below kNearDistance the near one.
    static constexpr float kFarDistance = 80.0f;
    static constexpr float kNearDistance = 30.0f;
    // Where the teleport puts him: the right side when the player stands right of the middle,
    // else the left.
    static constexpr platform::Vec2 kTransportRight{140.0f, 0.0f};
    static constexpr platform::Vec2 kTransportLeft{-138.0f, 0.0f};
    // The step after which the combo routine teleports him.
    static constexpr int kTransportStep = 28;

    // The difficulty table; its current level selects the skill lists.
    HXF_ToughLevel* hXF_ToughLevel = nullptr;
    hxf_ComboSet comboSet;
    // His cue component, on the same object, found on creation (null when the scene has none).
    ITigerPioneerVoice* tigerPioneerAudio = nullptr;
    // The current skill list, refilled by SkillRange() at every combo start.
    std::vector<int> skillArray;
    // Raised by every teleport with where he vanished and where he appears (the ink bursts).
    platform::SceneEvent<platform::Vec2, platform::Vec2> onTransport;

    // Fills `skillArray` from the distance (the same lists at every difficulty).
    void SkillRange();
    // 1..14 give combo1..combo14, anything else combo0.
    const std::vector<int>& SkillIndex(int index) const;
    // The teleport: stop, appear at the side the player stands on, face the player.
    void SkillTransport();
    // The teleport for a step code of 28; nothing for any other. Nothing in the game calls it.
    void SpecialFunction(int combo, int currentNum);
    // The family's knock-out, then his mid-fight line, even when super armour refused the fall.
    void BeKnockOut() override;

  protected:
    void OnCreate() override;

  private:
    // Keeps `tigerPioneerAudio` honest: it is used only while its component lives.
    platform::Ref<platform::Component> voiceComponent_;
};
