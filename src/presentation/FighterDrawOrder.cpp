/*
 * Polls both attack flags late in the frame and rewrites the two sorting orders only when the
 * fighter in front changes.
 */
#include "presentation/FighterDrawOrder.h"

#include "platform/render/Renderer.h"
#include "player/IBossController.h"
#include "queue/SkillQueueUser.h"

void FighterDrawOrder::OnFirstFrame() {
    Place();
}

void FighterDrawOrder::OnLateFrame() {
    const bool playerAttacks = playerFlags != nullptr && playerFlags->isAttack;
    const IBossController* opponent = opponentFlags.Get();
    const bool opponentAttacks = opponent != nullptr && opponent->isAttack;
    // Past this line exactly one fighter attacks, so playerAttacks alone tells who belongs in
    // front.
    if (playerAttacks == opponentAttacks) return;
    if (playerAttacks == playerInFront_) return;
    playerInFront_ = playerAttacks;
    Place();
}

void FighterDrawOrder::Place() {
    if (platform::Renderer* player = playerFigure.Get())
        player->sortingOrder = playerInFront_ ? kFrontOrder : kBackOrder;
    if (platform::Renderer* opponent = opponentFigure.Get())
        opponent->sortingOrder = playerInFront_ ? kBackOrder : kFrontOrder;
}
