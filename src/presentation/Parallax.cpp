#include "presentation/Parallax.h"

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/CameraRig.h"

namespace {

// Every layer of a frame looks through the same view: it is worked out (rig, confiner, shake) for
// the first layer of the frame and reused by the others. Main thread only, like the late frame.
struct SharedView {
    const platform::World* world = nullptr;
    std::uint64_t clockRun = 0;
    std::int64_t frame = -1;
    bool hasRig = false;
    platform::Vec2 position{};
};

SharedView& ViewOfThisFrame(const platform::World& world) {
    static SharedView view;
    if (view.world != &world || view.clockRun != platform::Time::resets ||
        view.frame != platform::Time::frameCount) {
        view.world = &world;
        view.clockRun = platform::Time::resets;
        view.frame = platform::Time::frameCount;
        const platform::CameraRig* rig = platform::CameraRig::Active(world);
        view.hasRig = rig != nullptr;
        if (rig != nullptr) view.position = rig->camera().position;
    }
    return view;
}

}  // namespace

void Parallax::OnFirstFrame() {
    anchor_ = transform().localPosition;
}

void Parallax::OnLateFrame() {
    const SharedView& view = ViewOfThisFrame(world());
    if (!view.hasRig) return;
    // The rig has already moved this frame (late frame, camera first), so the layer follows it.
    transform().localPosition = anchor_ + view.position * depth;
}
