/*
 * Turns a collider entering the dodge area into a `PerfectDodge` call on the owner's record,
 * unless its tag is excluded; without a record nothing happens.
 */
#include "player/PerfectDodge.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/CombatTags.h"
#include "player/Data.h"

void PerfectDodge::OnTriggerEnter(platform::Collider& other) {
    const std::string& tag = other.object().tag;
    if (tag == combat_tags::kSolidStone || tag == combat_tags::kParry || tag == combat_tags::kEnemy) return;
    if (Data* data = GetComponentInParent<Data>()) data->PerfectDodge();
}
