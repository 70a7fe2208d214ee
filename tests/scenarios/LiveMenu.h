#pragma once
// The menu run inside the test, as `qitian --headless --scene menu` runs it, with the pointer driven
// through the real mouse device (its position and left button, as an input script moves them): the
// game hands the device's changes to the UI's pointer each frame, so hover, click and hold reach the
// menu's buttons by hit tests, as a player's mouse does.

#include <string>
#include <string_view>

#include "LiveBattle.h"
#include "platform/ui/RectTransform.h"

namespace live {

inline LiveBattle::Prepare StartInMenu(const LiveBattle::Prepare& more = {}) {
    return [more](app::Options& o, const fs::path& dir) {
        o.battle.reset();
        o.scene = "menu";
        if (more) more(o, dir);
    };
}

inline bool HasAncestor(const platform::Object& o, std::string_view name) {
    for (const platform::Object* p = o.parent(); p != nullptr; p = p->parent()) {
        if (p->name == name) return true;
    }
    return name.empty();
}

inline platform::Object* FindActiveIn(platform::Object& o, std::string_view name, std::string_view under) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return nullptr;
    if (o.name == name && HasAncestor(o, under)) return &o;
    for (platform::Object* child : o.children()) {
        if (platform::Object* found = FindActiveIn(*child, name, under)) return found;
    }
    return nullptr;
}

// The shown object of that name with an ancestor named `under` (any, when empty), in any loaded
// scene; nullptr while there is none.
inline platform::Object* FindShown(LiveBattle& run, std::string_view name, std::string_view under = {}) {
    for (platform::Scene* scene : run.world().LoadedScenes()) {
        for (platform::Object* root : scene->roots()) {
            if (platform::Object* found = FindActiveIn(*root, name, under)) return found;
        }
    }
    return nullptr;
}

// The mouse moved to the middle of `o` through the mouse device.
inline void MouseOver(LiveBattle& run, platform::Object& o) {
    auto* rect = o.GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr) << o.name;
    const platform::Vec2 at = rect->ScreenBounds().Center();
    auto* input = run.world().GetSystem<platform::InputSystem>();
    input->SetValue("<Mouse>/position/x", at.x);
    input->SetValue("<Mouse>/position/y", at.y);
    run.Step(3);
}

// A left press held for `seconds` over the shown object named `name` (under `under`), then released.
inline void MousePress(LiveBattle& run, std::string_view name, std::string_view under = {},
                       double seconds = 0.1) {
    platform::Object* o = FindShown(run, name, under);
    ASSERT_NE(o, nullptr) << "no shown " << name << " under " << under;
    MouseOver(run, *o);
    auto* input = run.world().GetSystem<platform::InputSystem>();
    input->Press("<Mouse>/leftButton");
    run.StepSeconds(seconds);
    input->Release("<Mouse>/leftButton");
    run.Step(3);
}

// 开始, the boss's card, then a hold of the difficulty button (0 行者, 1 入圣, 2 齐天), all with the
// mouse; answers once the countdown is over and the fighter takes input.
inline void MouseIntoBattle(LiveBattle& run, int difficulty) {
    MousePress(run, "start", "TitleMenu");
    run.StepSeconds(0.6);  // the boss list's entrance
    MousePress(run, "boss3", "RepeatBattle");
    run.StepSeconds(0.6);
    MousePress(run, "difficulty" + std::to_string(difficulty), "ChooseDifficulty", 1.4);  // past 1.1 s
    ASSERT_TRUE(run.StepUntil([&] { return run.Fighting(); }, 20.0)) << "the battle came and began";
}

}  // namespace live
