#pragma once
// The base of everything a canvas draws: a colour (what tweens, animation clips and game code
// drive through Tintable), a state tint that buttons and sliders set for their highlight, pressed
// and disabled looks, and `raycastTarget`, whether the element catches the pointer.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Tintable.h"

namespace platform {

class TextCache;

// What a canvas hands its elements while it draws.
struct UiDrawContext {
    DrawList& list;
    TextCache* text = nullptr;  // nullptr: the frame has no text facility
    int sortingOrder = 0;
    Color tint = Color::White();  // the canvas's own tint
};

class Graphic : public Component, public Tintable {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color GetTint() const override { return color; }
    void SetTint(Color c) override { color = c; }

    // Set by selectables; multiplies `color` when drawn.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }

    // The colour the element draws with under a group alpha.
    Color DrawColor(const UiDrawContext& ctx, float groupAlpha) const {
        Color c = color * stateTint_ * ctx.tint;
        c.a *= groupAlpha;
        return c;
    }

    // Appends the element's triangles. `matrix` maps its local space (canvas units) to screen
    // pixels, `rect` is its rectangle in that space, `groupAlpha` the product of canvas groups above.
    virtual void Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float groupAlpha) = 0;

  private:
    Color stateTint_ = Color::White();
};

}  // namespace platform
