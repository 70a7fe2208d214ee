/*
 * Settles what a collider entering a spell area causes, first by the area's own tag. One kind of
 * area freezes the fighter it touches; for the others EnemySolidStone weighs the blow's damage and
 * knocks out either the area's owner or the striker. The boss controller is looked up once on
 * creation, the player's character only when a blow breaks through.
 */
#include "player/Spell.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/Attack.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/IBossController.h"
#include "player/ICharacter.h"

void Spell::OnCreate() {
    bossController = GetComponentInParent<IBossController>();
}

void Spell::OnTriggerEnter(platform::Collider& other) {
    if (object().tag == combat_tags::kDing) {
        const std::string& tag = other.object().tag;
        if (tag != combat_tags::kEnemy && tag != combat_tags::kPlayer) return;
        if (Data* data = other.object().GetComponent<Data>()) data->Frozen();
        return;
    }
    EnemySolidStone(other);
}

void Spell::EnemySolidStone(platform::Collider& other) {
    const std::string& tag = other.object().tag;
    // These tags leave early, before the component lookup could log its warning for them.
    if (tag == combat_tags::kEnemy || tag == combat_tags::kParry || tag == combat_tags::kDing ||
        tag == combat_tags::kPlayer) {
        return;
    }

    // The Data may sit on an ancestor of the touching object, but the Attack must be on that
    // object itself.
    Data* attackerData = other.object().GetComponentInParent<Data>();
    const Attack* blow = other.object().GetComponent<Attack>();
    if (attackerData == nullptr || blow == nullptr) {
        platform::Log::Warning("未找到 Data 组件");
        return;
    }

    const platform::Object* parent = object().parent();
    const bool enemyArea = parent != nullptr && parent->tag == combat_tags::kEnemy;
    const bool playerArea = parent != nullptr && parent->tag == combat_tags::kPlayer;

    // This limit is exclusive and the player's is inclusive: 24 against a boss still knocks out
    // the striker, while 50 against the player breaks through.
    if (blow->Damage > kBreakEnemySolidStoneAbove && enemyArea) {
        if (IBossController* boss = bossController.Get()) boss->BeReKnockOut();
        platform::Log::Info("打破敌人的铜头铁臂");
        return;
    }
    if (blow->Damage >= kBreakPlayerSolidStone && playerArea) {
        if (ICharacter* character = GetComponentInParent<ICharacter>()) character->BeKnockOut();
        platform::Log::Info("打破玩家的铜头铁臂");
        return;
    }
    attackerData->KnockOut();
}
