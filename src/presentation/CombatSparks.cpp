#include "presentation/CombatSparks.h"

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "player/Data.h"

namespace {

// Where on the fighter a mark goes: its body box's centre raised to the chest.
constexpr float kChestShare = 0.15f;  // of the box's height above its centre
// How far towards the way the fighter looks the parry ring sits (where staff met blow).
constexpr float kParryReach = 7.0f;

int FacingOf(const Data& fighter) {
    return (fighter.transform().FacingSign() < 0.0f ? -1 : 1) * (fighter.trueDir < 0 ? -1 : 1);
}

}  // namespace

void CombatSparks::OnCreate() {
    const ImpactMark::Kind kinds[] = {ImpactMark::Kind::Parry, ImpactMark::Kind::GuardBreak,
                                      ImpactMark::Kind::PerfectDodge};
    for (ImpactMark::Kind kind : kinds) {
        platform::Object& o = object().CreateChild("mark");
        auto& mark = o.AddComponent<ImpactMark>();
        mark.kind = kind;
        mark.sortingOrder = kSortingOrder;
        marks_[static_cast<int>(kind)] = &mark;
    }
}

void CombatSparks::Watch(Data& fighter) {
    Data* watched = &fighter;
    fighter.OnParried.AddListener(this,
                                  [this, watched] { Show(ImpactMark::Kind::Parry, *watched, kParryReach); });
    fighter.OnTakeDamage.AddListener(this, [this, watched](platform::Transform&) {
        // The record empties the guard on the blow that breaks it.
        if (watched->currentGuard <= 0.0f && watched->currentHealth > 0.0f)
            Show(ImpactMark::Kind::GuardBreak, *watched, 0.0f);
    });
    fighter.OnPerfectDodge.AddListener(this, [this, watched](platform::Transform&) {
        Show(ImpactMark::Kind::PerfectDodge, *watched, 0.0f);
    });
}

void CombatSparks::Show(ImpactMark::Kind kind, const Data& fighter, float reach) {
    ImpactMark* mark = marks_[static_cast<int>(kind)];
    if (mark == nullptr) return;
    platform::Vec2 at = fighter.transform().position();
    if (const auto* box = fighter.GetComponent<platform::BoxCollider>()) {
        const platform::Vec2 scale = fighter.transform().lossyScale();
        at.y += (box->offset.y + box->size.y * kChestShare) * (scale.y < 0.0f ? -scale.y : scale.y);
    }
    const int facing = FacingOf(fighter);
    at.x += reach * static_cast<float>(facing);
    mark->Show(at, facing);
}
