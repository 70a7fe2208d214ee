#pragma once
// The guide scene: a short lesson in the temple courtyard. The adept stands in training mode; the
// guide (GuideLesson) teaches one technique at a time, with the key or button of the device in
// use, and offers the first battle at the end.

class GameSceneEvent;

namespace content {

inline constexpr const char* kGuideScene = "Guide";

GameSceneEvent& GuideSceneDescriptor();
void RegisterGuideScene();

}  // namespace content
