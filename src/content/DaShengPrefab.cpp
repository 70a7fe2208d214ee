/*
 * Assembles the DaSheng boss as one root object with child hit areas, driven by two constant
 * tables. BuildDaSheng loads the animation first, then fills the root inside the callback it hands
 * to Instantiate: shared enemy body, looks, forces, cues, the boss component, hit areas and glint.
 * Each row of kAreas becomes a child object plus a pointer on the applier, and each row of
 * kCueEvents ties an animation event to an audio method. The wiring between boss and record, the
 * blade waves and the talisman follow once the finished root is returned.
 */
#include "content/DaShengPrefab.h"

#include <array>
#include <functional>
#include <string_view>

#include "audio/DaShengAudio.h"
#include "bosses/DaShengCanQu.h"
#include "bosses/DaSheng_SetData.h"
#include "bosses/DaSheng_ToughLevel.h"
#include "content/CharacterAnimations.h"
#include "content/EnemyBody.h"
#include "content/FighterEffects.h"
#include "content/MotionEffects.h"
#include "content/PhysicsLayers.h"
#include "content/sound/SoundKit.h"
#include "enemy/BossWiring.h"
#include "enemy/EnemyAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "player/ForceManager.h"
#include "player/SolidStone.h"
#include "shell/Channels.h"

namespace content {
namespace {

using platform::Object;
using Area = platform::Ref<Attack> DaSheng_SetData::*;

// One hit area: the applier field it fills (its name is the child's name), its box, whether it
// shakes the camera, and its damage before the difficulty table writes the keyed ones.
struct AreaSpec {
    std::string_view name;
    // A pointer to a member of the applier rather than to an object, so the table can be constexpr
    // and is applied to whichever applier a build creates.
    Area field;
    // Also a pointer to a member, read from the tuning at build time. Rows that name the same box
    // change together: an edit to staffSweep moves nine areas.
    HitBox DaShengTuning::*box;
    bool strong;
    int damage;
};

using D = DaSheng_SetData;
using T = DaShengTuning;
// The size is written out by hand. A row too many fails to compile, but a row too few does not:
// the last entry would be value-initialised, with an empty name and null member pointers that the
// loop in BuildDaSheng would then go through. Change the number together with the rows.
constexpr std::array<AreaSpec, 48> kAreas = {{
    {"slash", &D::slash, &T::staffSwing, false, 15},
    {"heavyAttack2", &D::heavyAttack2, &T::staffSmash, true, 80},
    {"heavyAttack3", &D::heavyAttack3, &T::staffSmash, true, 90},
    {"normalSlash", &D::normalSlash, &T::staffSmash, true, 70},
    {"slashGuard1", &D::slashGuard1, &T::staffSwing, false, 30},
    {"standGuard1", &D::standGuard1, &T::kick, false, 30},
    {"standGuard2", &D::standGuard2, &T::staffSmash, true, 70},
    {"prejab", &D::prejab, &T::staffThrust, false, 25},
    {"prejab2", &D::prejab2, &T::staffThrust, false, 25},
    {"jab", &D::jab, &T::staffThrust, true, 70},
    {"tr2_sweep_1", &D::tr2_sweep_1, &T::staffSweep, true, 50},
    {"tr2_sweep_2", &D::tr2_sweep_2, &T::staffSweep, false, 20},
    {"tr2_sweep_3", &D::tr2_sweep_3, &T::staffSweep, false, 20},
    {"tr2_sweep_4", &D::tr2_sweep_4, &T::staffSweep, false, 20},
    {"tr2_sweep_5", &D::tr2_sweep_5, &T::staffSweep, false, 20},
    {"tr2_sweep_6", &D::tr2_sweep_6, &T::staffSweep, false, 20},
    {"tr2_sweep_7", &D::tr2_sweep_7, &T::staffSweep, false, 25},
    {"tr2_sweep_8", &D::tr2_sweep_8, &T::staffSweep, false, 30},
    {"tr2_sweep_9", &D::tr2_sweep_9, &T::staffSweep, false, 30},
    {"tr2_slash_1", &D::tr2_slash_1, &T::staffSwing, true, 50},
    {"tr2_slash_2", &D::tr2_slash_2, &T::staffSwing, false, 20},
    {"tr2_slash_3", &D::tr2_slash_3, &T::staffSwing, false, 25},
    {"tr2_slash_4", &D::tr2_slash_4, &T::staffSwing, false, 15},
    {"tr2_slash_5", &D::tr2_slash_5, &T::staffSwing, true, 40},
    {"tr2_upatk_1", &D::tr2_upatk_1, &T::staffRise, false, 15},
    {"tr2_upatk_2", &D::tr2_upatk_2, &T::staffRise, false, 20},
    {"tr2_upatk_3", &D::tr2_upatk_3, &T::staffRise, false, 25},
    {"tr2_upatk_4", &D::tr2_upatk_4, &T::staffRise, false, 15},
    {"tr2_jab_1", &D::tr2_jab_1, &T::staffThrust, false, 10},
    {"tr2_jab_2", &D::tr2_jab_2, &T::staffThrust, false, 10},
    {"tr2_jab_3", &D::tr2_jab_3, &T::staffThrust, false, 30},
    {"tr2_jab_4", &D::tr2_jab_4, &T::staffThrust, false, 10},
    {"tr2_jab_5", &D::tr2_jab_5, &T::staffThrust, false, 15},
    {"tr2_flourish_1", &D::tr2_flourish_1, &T::staffSpin, false, 5},
    {"tr2_flourish_2", &D::tr2_flourish_2, &T::staffSpin, false, 5},
    {"tr2_flourish_3", &D::tr2_flourish_3, &T::staffSpin, false, 5},
    {"tr2_flourish_4", &D::tr2_flourish_4, &T::staffSpin, false, 15},
    {"tr2_distanceatk_1", &D::tr2_distanceatk_1, &T::distance, true, 15},
    {"tr2_downkick_1", &D::tr2_downkick_1, &T::stamp, false, 15},
    {"tr2_downkick_2", &D::tr2_downkick_2, &T::stamp, false, 20},
    {"tr2_downkick_3", &D::tr2_downkick_3, &T::stamp, false, 30},
    {"tr2_frontkick_1", &D::tr2_frontkick_1, &T::kick, false, 10},
    {"tr2_frontkick_2", &D::tr2_frontkick_2, &T::kick, false, 15},
    {"tr2_frontkick_3", &D::tr2_frontkick_3, &T::kick, false, 25},
    {"tr2_frontpunch_1", &D::tr2_frontpunch_1, &T::punch, false, 10},
    {"tr2_frontpunch_2", &D::tr2_frontpunch_2, &T::punch, false, 30},
    {"tr2_stand_1", &D::tr2_stand_1, &T::staffSmash, false, 25},
    {"tr2_stand_2", &D::tr2_stand_2, &T::staffSmash, false, 30},
}};

// The cues its animations call, by the name the animation file gives the event.
struct CueEvent {
    std::string_view name;
    void (DaShengAudio::*cue)();
};
using A = DaShengAudio;
// The strings must match the event names in the animation file. The compiler checks the method
// pointers but not the strings.
constexpr std::array<CueEvent, 8> kCueEvents = {{
    {"PlayStaffSwingAudio", &A::PlayStaffSwingAudio},
    {"PlayHeavySwingAudio", &A::PlayHeavySwingAudio},
    {"PlayStaffSpinAudio", &A::PlayStaffSpinAudio},
    {"PlayKickAudio", &A::PlayKickAudio},
    {"PlayEvadeAudio", &A::PlayEvadeAudio},
    {"PlayStoneStepAudio", &A::PlayStoneStepAudio},
    {"PlayStoneLandAudio", &A::PlayStoneLandAudio},
    {"PlayStoneGrindAudio", &A::PlayStoneGrindAudio},
}};

}  // namespace

DaShengCanQu& BuildDaSheng(const DaShengOptions& options) {
    const DaShengTuning& t = options.tuning;
    // A failed load is only logged, and the result is passed on either way, so the boss is still
    // built with its components.
    const platform::ControllerLoadResult loaded = LoadEnemyAnimation(kDaShengAnimation, "大圣");

    // The callback captures t, loaded and options by reference and has done its work by the time
    // the root is returned, since the code after it looks up components that it added.
    Object& root = platform::World::Current().Instantiate(
        [&](Object& o) {
            // This has to come first. AddFighterEffects dereferences the FigureRenderer that it
            // adds, and the Data and Animator used below are references to components it puts on
            // the same object.
            const EnemyBody fighter = BuildEnemyBody(o, EnemyBodyOf(t, options.position), loaded);
            // The weapon's trail, the blur of his fastest moves, the parry dim, the after-image of his
            // evades and dashes, and the smog of his spells and heavy landings.
            AddFighterEffects(o, *o.GetComponent<platform::FigureRenderer>(), fighter_looks::kDaSheng,
                              "DaSheng");
            Data& data = fighter.data;
            platform::Animator& animator = fighter.animator;
            auto& forces = o.AddComponent<ForceManager>();
            forces.targetPos = options.target;
            auto& stone = o.AddComponent<SolidStone>();
            // The handler works on this very component, which sits on the same object as the
            // animator that calls it.
            animator.AddEventHandler("StartChange", stone,
                                     std::function<void()>([&stone] { stone.StartChange(); }));

            auto& audio = o.AddComponent<DaShengAudio>();
            sound::WireDaShengAudio(audio);
            for (const CueEvent& e : kCueEvents) {
                // Each closure carries its own copy of the cue pointer, so the handlers share one
                // audio component yet call different methods on it.
                animator.AddEventHandler(e.name, audio,
                                         std::function<void()>([&audio, cue = e.cue] { (audio.*cue)(); }));
            }

            auto& boss = o.AddComponent<DaShengCanQu>();
            // The same value has already scaled the root through EnemyBodyOf; the boss keeps a
            // copy of its own.
            boss.bossScale = t.bossScale;
            boss.walkSpeed = t.walkSpeed;
            boss.appelForce = t.appelForce;
            boss.target = options.target;
            // The same channel that EnemyHitArea gives to the strong areas.
            boss.cameraShakeEvent = &channels::cameraShake.Get();
            // Bound by reference, because the boss and the applier both store this address and so
            // read one shared table.
            auto& table = platform::Assets::Get<DaSheng_ToughLevel>("dasheng");
            boss.daSheng_ToughLevel = &table;
            o.AddComponent<EnemyAnimation>();

            // The hit areas first, then the applier, which runs on creation: after the record
            // exists and before the new-game channel fills health.
            auto& applier = o.AddComponent<DaSheng_SetData>();
            applier.daSheng_ToughLevel = &table;
            applier.data = &data;
            // Each pass builds a child and stores its Attack in the matching applier field. With
            // default tuning the heavyAttack2 row gives a child of that name with a 40 by 26 box
            // centred at (28, 12), a StrongAttack and damage 80, and applier.heavyAttack2 then
            // points to its Attack.
            for (const AreaSpec& a : kAreas)
                applier.*a.field = &EnemyHitArea(o, a.name, t.*a.box, a.strong, a.damage);

            // The glint: a pale gold flash on the staff as a wind-up peaks, so blows can be read.
            EnemyGlint(o, t.glintPosition, {platform::Color::Hex(0xFFE08A), 16.0f, 1.7f});
        },
        nullptr, "DaSheng");
    // Both look-ups are dereferenced without a test. That holds only while the callback adds
    // DaShengCanQu itself and Data through BuildEnemyBody.
    auto& boss = *root.GetComponent<DaShengCanQu>();
    WireBossToRecord(boss, *root.GetComponent<Data>());
    // Blade waves from the strongest sweeps; the talisman on the brow while frozen (above the head it
    // would sit under the skill-ball row).
    AddEnemyEffects(root, *root.GetComponent<Data>(),
                    {{16.0f, 18.0f},
                     {&blade_waves::kDaShengSweep, &blade_waves::kDaShengReach, nullptr},
                     32.0f * t.bossScale});
    // The component belongs to the root object, so the reference is good only as long as that
    // object lives.
    return boss;
}

}  // namespace content
