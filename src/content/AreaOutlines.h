#pragma once
// The practice court's view of what strikes where: while shown (F3 switches it), every active hit
// area is outlined in red, every parry area in gold and every perfect-dodge area in green, as the
// areas stand this frame. The areas are those of the fighters it is given (their children on the
// area layer), collected once; the outline is redrawn into one shape renderer that keeps its
// memory from frame to frame.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class BoxCollider;
class ShapeRenderer;
}  // namespace platform

class AreaOutlines : public platform::Component {
  public:
    enum class Kind { hit, parry, dodge };
    struct Area {
        platform::Ref<platform::BoxCollider> box;
        Kind kind;
    };

    static constexpr float kLineWidth = 0.6f;

    bool shown = false;
    // The areas of the fighter: every child on `areaLayer`, sorted by its name.
    void Collect(platform::Object& fighter, int areaLayer);
    const std::vector<Area>& areas() const { return areas_; }
    // How many outlines the last frame drew.
    int drawn() const { return drawn_; }
    void Toggle();

  protected:
    void OnCreate() override;
    void OnLateFrame() override;

  private:
    void Outline(platform::ShapeRenderer& shape, const platform::BoxCollider& box, Kind kind);

    std::vector<Area> areas_;
    platform::Ref<platform::ShapeRenderer> shape_;
    int drawn_ = 0;
};
