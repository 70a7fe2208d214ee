#pragma once
// Of the two fighters, the one who attacks is drawn in front of the other, so that a blow reads
// over the body it strikes instead of vanishing behind it. While neither or both attack, the last
// attacker stays in front (no flicker between blows); the player is in front to begin with.
//
// The two orders are far enough apart that every part of the fighter behind (a figure's parts sit
// up to ten orders either side of its renderer's order) stays under every part of the one in front,
// and both stay above the arena's backdrop and under its foreground strips.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Renderer;
}  // namespace platform
class IBossController;
class SkillQueueUser;

class FighterDrawOrder : public platform::Component {
  public:
    static constexpr int kFrontOrder = 10;
    static constexpr int kBackOrder = -12;

    platform::Ref<platform::Renderer> playerFigure;
    platform::Ref<platform::Renderer> opponentFigure;
    // Whose flags say who attacks: the player's queue flags and the opponent's controller.
    const SkillQueueUser* playerFlags = nullptr;
    platform::Ref<IBossController> opponentFlags;

    bool playerInFront() const { return playerInFront_; }

  protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

  private:
    void Place();

    bool playerInFront_ = true;
};
