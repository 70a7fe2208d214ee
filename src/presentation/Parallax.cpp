#include "presentation/Parallax.h"

#include "platform/core/Object.h"
#include "platform/render/CameraRig.h"

void Parallax::OnFirstFrame() {
    anchor_ = transform().localPosition;
}

void Parallax::OnLateFrame() {
    const platform::CameraRig* rig = platform::CameraRig::Active(world());
    if (rig == nullptr) return;
    // The rig has already moved this frame (late frame, camera first), so the layer follows it.
    transform().localPosition = anchor_ + rig->camera().position * depth;
}
