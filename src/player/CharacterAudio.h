#pragma once
// The sound cues the player character asks for: jumps, appels, drinks, hurts, perfect dodges, its
// death and every technique. The player's cue component derives from this (next to IPlayerAudio)
// and makes itself the live instance when it is created; without one the character stays silent.

#include "platform/core/Ref.h"

class CharacterAudio {
  public:
    virtual ~CharacterAudio() = default;

    // The live cues, or nullptr (also from the moment their owner is destroyed).
    static CharacterAudio* Instance() { return life_ && life_->alive ? instance_ : nullptr; }

    virtual void PlayJumpUpAudio() = 0;
    virtual void PlayAppelAudio() = 0;
    virtual void PlayDrinkAudio() = 0;
    virtual void PlayHurtAudio() = 0;
    virtual void PlayPerfectDodgeAudio() = 0;
    virtual void PlayDieAudio() = 0;
    // index: the skill index 1..10 (any value is passed on); ballCount: the group size.
    virtual void PlayAttackAudio(int index, int ballCount) = 0;

  protected:
    // `life` is the owning component's life token.
    void BecomeCueInstance(const platform::LifeToken& life) {
        instance_ = this;
        life_ = life;
    }
    void ResignCueInstance() {
        if (instance_ != this) return;
        instance_ = nullptr;
        life_.reset();
    }

  private:
    static inline CharacterAudio* instance_ = nullptr;
    static inline platform::LifeToken life_;
};
