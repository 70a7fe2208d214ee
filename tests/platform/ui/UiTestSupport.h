/*
 * Builds small UI scenes on top of WorldTest and turns what happens in them into plain values a
 * test can compare. UiTest fixes the shared screen size before a test and puts it back afterwards;
 * its factory methods then create canvas, rectangles, images and event system as objects of that
 * test's world. EventRecorder goes on such an object and appends its events to a list the test
 * owns, so the order of lines across several recorders is the order of delivery. The free
 * functions work on bare triangle lists and need no world.
 */
#pragma once
// Small helpers for the UI tests: a world with a screen-sized overlay canvas, rectangles placed in
// reference pixels, a handler that records every event it hears, and point coverage of triangles.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace platform::testing {

// Hears every UI event and writes "<event>:<object>" lines.
class EventRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public ISelectHandler,
                      public IDeselectHandler,
                      public ISubmitHandler,
                      public ICancelHandler {
  public:
    // The recorder keeps a reference, so the sink must outlive the object it is attached to.
    // Several recorders may share one sink, which shows the order of events between objects.
    explicit EventRecorder(std::vector<std::string>& sink) : sink_(sink) {}
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e.pointerId); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e.pointerId); }
    void OnPointerDown(PointerEventData& e) override { Note("down", e.pointerId); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e.pointerId); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e.pointerId); }
    void OnSelect(BaseEventData&) override { sink_.push_back("select:" + object().name); }
    void OnDeselect(BaseEventData&) override { sink_.push_back("deselect:" + object().name); }
    void OnSubmit(BaseEventData&) override { sink_.push_back("submit:" + object().name); }
    void OnCancel(BaseEventData&) override { sink_.push_back("cancel:" + object().name); }

  private:
    // Pointer events carry the pointer's id after a hash, as in "down:button#0", so two pointers
    // on one object can be told apart. The select, deselect, submit and cancel lines have no such
    // suffix.
    void Note(const char* what, int id) {
        sink_.push_back(std::string(what) + ":" + object().name + "#" + std::to_string(id));
    }
    std::vector<std::string>& sink_;
};

class UiTest : public WorldTest {
  protected:
    // The screen size is static on Canvas and outlives the test's world, so TearDown must put the
    // reference resolution back or later tests would inherit this size.
    void SetUp() override { Canvas::SetScreenSize({1920.0f, 1080.0f}); }
    void TearDown() override { Canvas::SetScreenSize(kReferenceResolution); }

    Canvas& MakeCanvas(const std::string& name = "canvas", int sortingOrder = 0) {
        Object& o = world.CreateObject(name);
        o.AddComponent<RectTransform>();
        Canvas& c = o.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }
    // A rectangle pinned by its top-left corner at `topLeft` (reference pixels) of its parent.
    RectTransform& MakeRect(Object& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
        Object& o = parent.CreateChild(name);
        RectTransform& rt = o.AddComponent<RectTransform>();
        rt.Place({0.0f, 0.0f}, size, topLeft);
        return rt;
    }
    Image& MakeImage(Object& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
        return MakeRect(parent, name, topLeft, size).object().AddComponent<Image>();
    }
    EventSystem& MakeEventSystem() { return world.CreateObject("EventSystem").AddComponent<EventSystem>(); }
};

// Each of the three cross products tells on which side of an edge p lies; p is outside only if the
// signs are mixed. For (0,0), (4,0), (0,4), the point (1,1) gives 4, 8, 4 and is inside, while
// (3,3) gives 12, -8, 12 and is outside. Either winding works, and a point on an edge gives a zero
// and counts as inside.
inline bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 o, Vec2 u, Vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

// Whether a triangle list (three points per triangle) covers `p`.
inline bool Covered(const std::vector<Vec2>& triangles, Vec2 p) {
    // Comparing i + 2 with the size, rather than subtracting from the unsigned size, keeps an
    // empty list from wrapping around. One or two leftover points at the end are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (InTriangle(p, triangles[i], triangles[i + 1], triangles[i + 2])) return true;
    }
    return false;
}

// The area of a triangle list.
inline float Area(const std::vector<Vec2>& t) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // Half the absolute cross product of two edges: (0,0), (4,0), (0,4) gives 16 * 0.5 = 8.
        // The absolute value makes winding irrelevant, and triangles that overlap are counted once
        // each, so a sum larger than the covered shape reveals overlap.
        sum += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                         (t[i + 1].y - t[i].y) * (t[i + 2].x - t[i].x)) *
               0.5f;
    }
    return sum;
}

}  // namespace platform::testing
