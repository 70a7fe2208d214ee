/*
 * Plays the player's parry sound when something belonging to an attacking boss enters the parry
 * area. The trigger callback hands over to `PlayerParry`, which filters by tag, then by boss, then
 * by the area's owner.
 */
#include "player/Parry.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/CombatTags.h"
#include "player/IBossController.h"
#include "player/IPlayerAudio.h"

void Parry::OnTriggerEnter(platform::Collider& other) {
    PlayerParry(other);
}

void Parry::PlayerParry(platform::Collider& other) {
    platform::Object* parent = object().parent();
    if (parent == nullptr) return;
    const std::string& tag = other.object().tag;
    if (tag == combat_tags::kParry || tag == combat_tags::kEnemy || tag == combat_tags::kSolidStone) return;

    const IBossController* boss = other.object().GetComponentInParent<IBossController>();
    if (boss == nullptr) return;
    // The player tag and the sound component are both looked for on the area's direct parent, so
    // the area must sit immediately below the player's object.
    if (boss->isAttack && parent->tag == combat_tags::kPlayer) {
        if (IPlayerAudio* audio = parent->GetComponent<IPlayerAudio>()) audio->PlayParryAudio();
    }
}

void Parry::EnemyParry(platform::Collider& /*other*/) {}
