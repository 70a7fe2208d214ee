#pragma once
// The one owner of the game's time scale and physics step. Several things want time stopped or
// slowed, each for its own reason, and each keeps its own layer here:
//
// - the countdown's freeze: the world stands still while 3, 2, 1 are shown;
// - the pause: the pause panel (or the guide panel opened from it) is open;
// - the slow motion of play: a knock-out (0.1), a parry (0.3) or the victory characters (0.1).
//
// The platform's time scale is 0 while the world is frozen or paused, else the slow motion's scale,
// else 1. So a pause opened during the countdown cannot start the world when it ends, and a slow
// motion that ends during a pause leaves the game paused; the pause's end then finds whatever the
// slow motions left behind.
//
// The slow motion is one slot, not a stack: whoever ends a slow motion puts play back to full speed,
// even while another one still waits (two parries close together end at the first one's end). The
// physics step belongs to the slow motions alone and is written through at once; a pause does not
// touch it.
//
// Nothing is kept past a fresh start of the clocks (platform::Time::Reset).

class GlobalTimeScale {
  public:
    static constexpr float kNormalSpeed = 1.0f;
    static constexpr float kNormalPhysicsStep = 0.02f;

    // The countdown's freeze, on from its first picture until the fight begins.
    static void SetCountdownFrozen(bool frozen);
    static bool CountdownFrozen();

    // The pause: on while the pause or guide panel holds the game.
    static void SetPaused(bool paused);
    static bool Paused();

    // Slow motion of play: its scale from now on, until EndSlowMotion.
    static void StartSlowMotion(float scale);
    // Back to full speed for play, whoever started the slow motion.
    static void EndSlowMotion();
    // The physics step that goes with a slow motion (or kNormalPhysicsStep at its end).
    static void SetPhysicsStep(float seconds);
    // The speed of play when neither frozen nor paused: the slow motion's scale, or 1.
    static float PlaySpeed();

    // Before a scene change: no freeze, no pause, no slow motion, the normal physics step.
    static void Reset();

  private:
    struct Layers {
        bool countdownFrozen = false;
        bool paused = false;
        float playSpeed = kNormalSpeed;
    };
    // The layers of the clocks' current run; a fresh start of the clocks clears them.
    static Layers& Current();
    static void Apply(const Layers& layers);
};
