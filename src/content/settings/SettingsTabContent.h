#pragma once
// What a settings tab's builder hands back: the object holding the tab's contents (stretched over
// the parent it was built under) and the control that takes the focus when the tab opens.

namespace platform {
class Object;
class Selectable;
}  // namespace platform

namespace content {

struct SettingsTabContent {
    platform::Object* root = nullptr;
    platform::Selectable* first = nullptr;
};

}  // namespace content
