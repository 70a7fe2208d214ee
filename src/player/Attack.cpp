/*
 * Settles what a fighter's blow does when its area meets another collider. The parent and the
 * owner's record are cached at creation, and the contact handler then compares the parent's tag
 * with the collider's, stopping at the first rule that applies. The result goes to the defender's
 * Data, while sounds and the down-kick follow-up are looked up at the moment of contact and
 * skipped when absent.
 */
#include "player/Attack.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/IEnemyAudio.h"
#include "player/IPlayerAnimation.h"
#include "player/IPlayerAudio.h"
#include "player/ReenableOnDeactivate.h"

namespace {

bool HasTag(const platform::Object* o, std::string_view tag) {
    return o != nullptr && o->tag == tag;
}

}  // namespace

void Attack::OnCreate() {
    myData = GetComponentInParent<Data>();
    attack = this;
    parentObject = object().parent();
    object().AddComponent<ReenableOnDeactivate>(*this);
}

void Attack::OnEnable() {
    const Data* owner = myData.Get();
    if (owner != nullptr && owner->isFrozen) {
        platform::Log::Info("boss取消攻击镜头震动");
        SetEnabled(false);
    }
}

void Attack::OnTriggerEnter(platform::Collider& other) {
    platform::Object& otherObject = other.object();
    const platform::Object* parent = parentObject.Get();

    // Tested before the damage rule and ended by a return, so a blow that meets a parry area deals
    // no damage through this contact.
    if (otherObject.tag == combat_tags::kParry) {
        if (Data* defender = otherObject.GetComponentInParent<Data>()) defender->Parry();
        return;
    }

    if (otherObject.tag == combat_tags::kSolidStone) {
        // The block itself belongs to the rock-solid area; the blow only sounds the knock-out.
        if (HasTag(parent, combat_tags::kPlayer)) {
            if (IEnemyAudio* audio = IEnemyAudio::Instance()) audio->PlayKnockOutAudio();
        } else if (HasTag(parent, combat_tags::kEnemy)) {
            if (IPlayerAudio* audio = IPlayerAudio::Instance()) audio->PlayKnockOutAudio();
        }
        return;
    }

    // The two tags must name opposite sides. Contacts within one side, or with the parent gone,
    // leave here before the down-kick step.
    const bool playerHitsEnemy =
        otherObject.tag == combat_tags::kEnemy && HasTag(parent, combat_tags::kPlayer);
    const bool enemyHitsPlayer =
        HasTag(parent, combat_tags::kEnemy) && otherObject.tag == combat_tags::kPlayer;
    if (!playerHitsEnemy && !enemyHitsPlayer) return;

    // Searches the touched object itself, not its ancestors as the parry rule does.
    if (Data* defender = otherObject.GetComponent<Data>()) {
        defender->TakeDamage(*this);
        // Also when the defender was invulnerable and took nothing.
        if (IEnemyAudio* audio = IEnemyAudio::Instance()) audio->PlayHurtAudio();
    }
    if (object().tag == combat_tags::kDownKick) {
        // The hit may have changed the scene; look the owner up again.
        if (platform::Object* owner = parentObject.Get()) {
            if (IPlayerAnimation* animation = owner->GetComponent<IPlayerAnimation>())
                animation->DownKick_2();
        }
    }
}
