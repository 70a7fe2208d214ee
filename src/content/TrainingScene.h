#pragma once
// The practice court (训练): DaSheng with TrainingMode in a calm court, for practising parries and
// perfect dodges. The boss never decides; B, N and M (and the three buttons at the top left: 劈,
// 立, 戳) make it play its techniques. When either fighter falls, the fall plays out and the court
// starts again. A small panel counts parries, perfect dodges and the last blow's damage; F3 shows
// every active hit, parry and dodge area as outlines. Leaving goes back to the menu, where the
// court is entered from.

class GameSceneEvent;

namespace content {

inline constexpr const char* kTrainingScene = "Training";
// The name `--scene` takes.
inline constexpr const char* kTrainingSceneOption = "training";

GameSceneEvent& TrainingSceneDescriptor();
// Registers the court's scene under kTrainingScene.
void RegisterTrainingScene();

}  // namespace content
