#pragma once
// The contact sheet of a character's animations (`qitian --sheet CHARACTER FILE.png`): every state
// of its controller, layer by layer, drawn at a few moments of its clip (the start, a third, two
// thirds and the end), each block labelled with the state's name and each frame with its time and
// the hit or spell areas open at that moment, so the whole set can be reviewed at a glance.

#include <string>
#include <vector>

namespace platform {
class AnimatorController;
}

namespace content {

// One labelled block of the sheet.
struct ContactSheetCell {
    int layer = 0;
    std::string layerName;
    std::string state;
    std::string label;           // the state's name, with its layer when that is not the base layer
    float length = 0.0f;         // seconds; 0 for a state without a clip
    std::vector<float> moments;  // seconds into the clip, one frame each
};

// The blocks of the sheet, in controller order: every state of every layer.
std::vector<ContactSheetCell> ListContactSheetCells(const platform::AnimatorController& controller);

// Loads assets/animation/<character>.json through the shared ControllerLibrary and writes the
// sheet to `file` as a PNG, drawn off-screen (no display needed). False with `error` set when the
// file does not load, has no figure, or the image cannot be drawn or written.
bool RenderContactSheet(const std::string& character, const std::string& file, std::string& error);

}  // namespace content
