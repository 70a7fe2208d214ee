// One animation step for three fighters: figures of 24 bones posed by two layers (a looping base
// clip and an upper-body clip cross-fading), with activation windows and events on the way.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

// The upper-body pose in ControllerText starts at a fixed bone 12, so with this count it covers
// b12 to b23.
constexpr int kBones = 24;

// Assembles the controller's JSON from string pieces. The b0 entry is a plain string and keeps
// single braces, while every fmt::format pattern doubles the braces that must reach the JSON.
std::string ControllerText() {
    std::string bones = R"({"name": "b0", "length": 2})";
    std::string parts;
    std::string poseA, poseB, poseUpper;
    // Parents form a binary tree, because (i - 1) / 2 gives b1 and b2 to b0, and b23 to b11. A
    // parent is therefore listed before its children.
    for (int i = 1; i < kBones; ++i) {
        bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "length": 2, "angle": {}}})", i,
                             (i - 1) / 2, i * 7);
    }
    for (int i = 0; i < kBones; ++i) {
        parts +=
            fmt::format(R"({}{{"bone": "b{}", "capsule": {{"from": [0, 0], "to": [2, 0], "radius": 0.4}}}})",
                        i == 0 ? "" : ", ", i);
        // The two poses differ on every bone but b0, so blending them moves nearly the whole
        // figure: b9 goes from 4 in pose a to -2 in pose b.
        poseA += fmt::format(R"({}"b{}": {})", i == 0 ? "" : ", ", i, i % 5);
        poseB += fmt::format(R"({}"b{}": {})", i == 0 ? "" : ", ", i, -(i % 7));
        if (i >= 12) poseUpper += fmt::format(R"({}"b{}": 30)", i == 12 ? "" : ", ", i);
    }
    // The five arguments fill the placeholders by position: bones, parts, then poses a, b and up.
    // The run clip begins and ends on pose a, so its loop closes without a jump.
    return fmt::format(R"({{
      "parameters": [{{"name": "swing", "type": "bool"}}],
      "figure": {{"bones": [{}], "parts": [{}],
                 "poses": {{"a": {{"angles": {{{}}}, "root": [0, 1]}}, "b": {{"angles": {{{}}}}}, "up": {{"angles": {{{}}}}}}}}},
      "clips": [
        {{"name": "run", "length": 0.6, "loop": true, "pose": [[0, "a"], [0.3, "b"], [0.6, "a"]],
          "active": {{"hit": [[0.1, 0.2]]}}, "events": [[0.3, "Step"]]}},
        {{"name": "wave", "length": 0.5, "loop": true, "pose": [[0, "up"], [0.25, "b"], [0.5, "up"]]}},
        {{"name": "hold", "length": 0.5, "loop": true, "pose": [[0, "up"]]}}
      ],
      "layers": [
        {{"name": "Base", "states": [{{"name": "run", "clip": "run"}}]}},
        {{"name": "Upper", "weight": 0.7, "states": [
          {{"name": "wave", "clip": "wave", "transitions": [{{"to": "hold", "conditions": [{{"bool": "swing", "equals": false}}], "duration": 0.5}}]}},
          {{"name": "hold", "clip": "hold", "transitions": [{{"to": "wave", "conditions": [{{"bool": "swing", "equals": true}}], "duration": 0.5}}]}}
        ]}}
      ]
    }})",
                       bones, parts, poseA, poseB, poseUpper);
}

class Handler : public Component {};

// Holds the world and raw pointers to what the constructor creates in it; the pointers are good
// only while this scene exists.
struct Scene {
    World world;
    AnimationSystem* system = nullptr;
    Animator* animators[3] = {};
    FigureRenderer* renderers[3] = {};

    Scene() {
        Log::SetQuiet(true);
        system = &world.EmplaceSystem<AnimationSystem>();
        // The text is parsed once and the resulting controller is handed to all three animators. A
        // parse error throws, so no benchmark runs on an incomplete scene.
        auto result = ParseAnimatorController("bench.json", ControllerText());
        if (!result.ok()) throw std::runtime_error(result.error->ToString());
        for (int i = 0; i < 3; ++i) {
            Object& o = world.CreateObject(fmt::format("fighter{}", i));
            // The child's name matches the "hit" entry in the run clip's "active" windows.
            o.CreateChild("hit");
            o.transform.localScale = {i == 1 ? -1.0f : 1.0f, 1.0f};
            auto& handler = o.AddComponent<Handler>();
            renderers[i] = &o.AddComponent<FigureRenderer>();
            animators[i] = &o.AddComponent<Animator>(result.controller);
            // The name must match the clip's "Step" event. The empty callback adds next to no work
            // of its own to the measure.
            animators[i]->AddEventHandler("Step", handler, [] {});
        }
    }
};

void BM_AnimateThreeFigures(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        // Flip the upper layer now and then so cross-fades are part of the measure.
        if (++frame % 40 == 0) {
            // The transitions between wave and hold test swing for opposite values, so each toggle
            // satisfies the condition of the other one.
            for (Animator* a : scene.animators)
                a->SetBool("swing", !a->GetBool("swing"));
        }
        // A fixed step keeps the work independent of the machine's speed; the 0.6 s run clip spans
        // 36 such steps.
        scene.system->OnAnimate(1.0f / 60.0f);
        benchmark::DoNotOptimize(scene.renderers[0]->figure.pose().channels.data());
    }
}
BENCHMARK(BM_AnimateThreeFigures);

void BM_DrawThreeFigures(benchmark::State& state) {
    Scene scene;
    // Poses the figures once before timing, so the loop below measures submission alone.
    scene.system->OnAnimate(1.0f / 60.0f);
    DrawList list;
    Camera camera;
    for (auto _ : state) {
        // Without this the vertices of earlier iterations would pile up and each pass would cost
        // more than the last.
        list.Clear();
        DrawContext ctx{list, {1280, 720}, camera};
        for (FigureRenderer* r : scene.renderers)
            r->Submit(ctx);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // The list still holds the last iteration's vertices, three to a triangle, so this is the
    // count for one frame and not a total.
    state.counters["triangles"] = static_cast<double>(list.vertices().size() / 3);
}
BENCHMARK(BM_DrawThreeFigures);

}  // namespace
