#pragma once
// The mark a combat moment leaves for a fraction of a second, each kind with its own shape and
// colour so that a player tells them apart at a glance without reading the log:
//   parry          a steel-blue ring that opens out (the ring of metal on metal);
//   guard break    a burst of red-orange shards around a hot core;
//   perfect dodge  jade speed lines streaming back from the fighter.
// It runs on real time, so that the slow motion that follows a parry does not stretch it. Drawn in
// world space from a fixed table of points: a frame never allocates.

#include "platform/render/Renderer.h"

class ImpactMark : public platform::Renderer {
  public:
    enum class Kind { Parry, GuardBreak, PerfectDodge };
    static constexpr float kSeconds = 0.32f;  // real seconds

    Kind kind = Kind::Parry;

    // Shows the mark from its beginning at `position`; `facing` (1 or -1) is the way the fighter
    // looks (the dodge's lines stream behind it).
    void Show(platform::Vec2 position, int facing);
    bool IsShowing() const { return age_ < kSeconds; }
    platform::Vec2 position() const { return at_; }
    // The mark's colour at full strength.
    static platform::Color ColorOf(Kind kind);

  protected:
    void OnFrame() override;
    void Draw(platform::DrawContext& ctx, const platform::DrawPass& pass) override;
    bool TakesEffects() const override { return false; }

  private:
    void DrawRing(platform::DrawList& list, platform::Color color, float t) const;
    void DrawBurst(platform::DrawList& list, platform::Color color, float t) const;
    void DrawStreaks(platform::DrawList& list, platform::Color color, float t) const;

    platform::Vec2 at_{};
    int facing_ = 1;
    float age_ = kSeconds;
};
