/*
 * Sets up the boss's states, combos and voice at creation, then supplies the combo routine with a
 * distance-based skill list and the steps behind each number. It also carries out the teleport and
 * adds a spoken line to the base knock-out.
 */
#include "bosses/TigerPioneer.h"

#include <memory>

#include "bosses/HXF_ToughLevel.h"
#include "bosses/ITigerPioneerVoice.h"
#include "bosses/hxf_comboState.h"
#include "bosses/hxf_hurtState.h"
#include "bosses/hxf_idleState.h"
#include "bosses/hxf_moveState.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body.h"

void TigerPioneer::OnCreate() {
    BossController::OnCreate();
    idleState = std::make_unique<hxf_idleState>();
    moveState = std::make_unique<hxf_moveState>();
    comboState = std::make_unique<hxf_comboState>();
    hurtState = std::make_unique<hxf_hurtState>();
    comboSet = hxf_ComboSet{};
    // The longest list, the near one, has eleven entries.
    skillArray.reserve(11);
    tigerPioneerAudio = GetComponent<ITigerPioneerVoice>();
    // The voice interface is not itself a component, so this cross-cast finds the component behind
    // it, whose lifetime the reference can follow.
    voiceComponent_ = dynamic_cast<platform::Component*>(tigerPioneerAudio);
    if (platform::Animator* animator = anim.Get())
        animator->AddEventHandler("BeginHeavyAttack", *this, std::function<void()>([this] {
                                      // An animation event that arrives after death must not raise
                                      // super armour.
                                      if (!isDead) isHeavyAttack = true;
                                  }));
}

void TigerPioneer::SkillRange() {
    // The lists are the same at all three levels; an unknown level keeps the list as it was. A
    // scene without the table fights as at every level.
    if (hXF_ToughLevel != nullptr) {
        const int level = static_cast<int>(hXF_ToughLevel->currentToughLevel);
        if (level < 0 || level > 2) return;
    }
    // Both bounds belong to the farther band: 80 is far, 30 is middle, 29 is near. Combos 4 to 8
    // appear in all three lists.
    if (distance >= kFarDistance) {
        skillArray.assign({1, 2, 3, 4, 5, 6, 7, 8});
    } else if (distance >= kNearDistance) {
        skillArray.assign({3, 4, 5, 6, 7, 8, 9});
    } else {
        skillArray.assign({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    }
}

const std::vector<int>& TigerPioneer::SkillIndex(int index) const {
    const std::vector<int>* combos[] = {
        &comboSet.combo0,  &comboSet.combo1,  &comboSet.combo2,  &comboSet.combo3,  &comboSet.combo4,
        &comboSet.combo5,  &comboSet.combo6,  &comboSet.combo7,  &comboSet.combo8,  &comboSet.combo9,
        &comboSet.combo10, &comboSet.combo11, &comboSet.combo12, &comboSet.combo13, &comboSet.combo14,
    };
    // This check keeps the lookup below inside the fifteen entries.
    if (index < 1 || index > 14) return comboSet.combo0;
    return *combos[index];
}

void TigerPioneer::SkillTransport() {
    if (platform::Body* body = rb.Get()) body->SetVelocity({0.0f, 0.0f});
    const platform::Object* player = target.Get();
    // A player at x 10 brings him to 140; one at exactly 0, or no player, brings him to -138.
    const platform::Vec2 to =
        player != nullptr && player->transform.position().x > 0.0f ? kTransportRight : kTransportLeft;
    // Read before the move, so the event can report where he vanished.
    const platform::Vec2 from = transform().position();
    if (platform::Body* body = rb.Get()) {
        body->Teleport(to);
    } else {
        transform().SetPosition(to);
    }
    // Facing comes after the move because the side he must look to depends on where he now stands.
    FilpTo(player);
    onTransport.Invoke(from, to);
}

void TigerPioneer::SpecialFunction(int combo, int) {
    if (combo == kTransportStep) SkillTransport();
}

void TigerPioneer::BeKnockOut() {
    BossController::BeKnockOut();
    if (voiceComponent_ && tigerPioneerAudio != nullptr) tigerPioneerAudio->PlayDialogueMidHurtAudio();
}
