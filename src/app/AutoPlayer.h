#pragma once
// The built-in bot of --autoplay. It plays the fighter as a person would: through the keyboard's
// controls on the input system's virtual path, reading only what a person sees — where the two
// fighters stand, which move the boss has begun, the skill-ball row and the health bars.
//
// What it does, frame by frame: answer a telegraphed blow once (an evade, or a held flourish to
// parry), drink when low and out of reach, close in, and spend the best ball group of the row
// (the longest run of one kind), with a normal attack when the row is empty; now and then it casts
// the immobilize on a heavy wind-up.

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/input/ControlPath.h"

namespace platform {
class Animator;
class Object;
class InputSystem;
}  // namespace platform
class Data;
class Spawner;

class AutoPlayer : public platform::Component {
  public:
    // Whose repertoire the opponent's states are: DaSheng and the sparring adept share the fighter's
    // state names, but not what they mean for the bot.
    enum class Repertoire { Boss, DaSheng, Adept };

    // How readily the bot answers a wind-up (0..1); the rest of the time it takes the blow.
    float defenceRate = 0.7f;

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    enum Key {
        kLeft,
        kRight,
        kEvade,
        kFlourish,
        kAttack,
        kDrink,
        kSpell1,
        kSpell2,
        kSlot1,
        kKeyCount = kSlot1 + 10
    };

    bool FindFighters();
    void Hold(Key key, bool down);
    void Tap(Key key, float seconds = 0.06f);
    void ReleaseExpired();
    void ReleaseAll();
    int BestSlot() const;

    platform::InputSystem* input_ = nullptr;
    // The bot's own dice, seeded from the run's seed: its choices draw nothing from the game's
    // stream, so a recording of its keys replays without it.
    platform::RandomStream dice_;
    std::array<platform::ControlRef, kKeyCount> keys_{};
    std::array<double, kKeyCount> releaseAt_{};
    std::array<bool, kKeyCount> held_{};

    platform::Ref<platform::Object> player_, boss_;
    platform::Ref<platform::Animator> bossAnimator_;  // looked up once, not every frame
    platform::Ref<Data> playerData_, bossData_;
    platform::Ref<Spawner> queue_;

    std::uint32_t answeredState_ = 0;
    Repertoire repertoire_ = Repertoire::Boss;
    double answeredAt_ = -10.0;
    double nextAttackAt_ = 0.0;
    double nextDrinkAt_ = 0.0;
    double nextSpellAt_ = 8.0;
};
