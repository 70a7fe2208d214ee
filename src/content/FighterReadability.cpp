/*
 * Hangs the visual aids on two fighters already built: a flash on each, one draw-order component
 * that compares both, and one sparks object that watches the record of each fighter that has one.
 */
#include "content/FighterReadability.h"

#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/IBossController.h"
#include "presentation/CombatSparks.h"
#include "presentation/FighterDrawOrder.h"
#include "presentation/HitFlash.h"

namespace content {

void WireFighterReadability(platform::Object& player, platform::Object& opponent) {
    for (platform::Object* fighter : {&player, &opponent}) {
        auto& flash = fighter->AddComponent<HitFlash>();
        flash.target = fighter->GetComponent<platform::FigureRenderer>();
    }

    // On the player, whose queue flags it reads.
    auto& order = player.AddComponent<FighterDrawOrder>();
    order.playerFigure = player.GetComponent<platform::FigureRenderer>();
    order.opponentFigure = opponent.GetComponent<platform::FigureRenderer>();
    order.playerFlags = player.GetComponent<Character>();
    order.opponentFlags = opponent.GetComponent<IBossController>();

    // The sparks belong to neither fighter, so they get an object of their own in the current
    // world. Both records feed the same component, and a fighter without one is passed over.
    auto& sparks = platform::World::Current().CreateObject("CombatSparks").AddComponent<CombatSparks>();
    for (platform::Object* fighter : {&player, &opponent}) {
        if (Data* record = fighter->GetComponent<Data>()) sparks.Watch(*record);
    }
}

}  // namespace content
