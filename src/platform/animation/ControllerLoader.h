#pragma once
// Reads a character's animation file: its controller, its clips and its figure. Every reference
// is checked when the file is read, and a bad file is refused with one message naming the file,
// where in it (the clip, state, layer or figure) and the field; unknown keys are refused too, so a
// typo never goes unnoticed. Nothing is thrown to the caller.
//
// File format (one JSON object per file, assets/animation/<character>.json):
//
// {
//   "parameters": [                                   types: trigger, bool, float, int
//     {"name": "hurt", "type": "trigger"},
//     {"name": "isGround", "type": "bool", "default": true},
//     {"name": "FvelocityX", "type": "float", "default": 0},
//     {"name": "combo", "type": "int", "default": 1}
//   ],
//   "layers": [                                       layer 0 first; any number of layers
//     {"name": "Base",
//      "weight": 1,                                   layers above 0: 0..1, default 1; layer 0 is always 1
//      "default": "idle",                             optional; the first state otherwise
//      "states": [
//        {"name": "idle", "clip": "idle",             "clip" optional: without it the state is empty
//         "speed": 1,                                 optional, >= 0
//         "scripts": ["EndAnimationFinished"],        registered StateScript names, optional
//         "timings": {"earliestReturn": 0.6, "return": 0.9},   what its scripts read, see below
//         "transitions": [
//           {"to": "walk", "conditions": [{"float": "FvelocityX", "greater": 0.1}]},
//           {"to": "rest", "exitTime": 0.9, "duration": 0.1, "fixedDuration": false, "offset": 0}
//         ]}
//      ],
//      "anyState": [{"to": "hurt", "conditions": [{"trigger": "hurt"}], "toSelf": true}]}
//   ],
//   "clips": [
//     {"name": "slash1", "length": 0.55, "loop": false,
//      "pose": [[0.0, "ready"], [0.18, "windup_high"], [0.55, "ready"]],
//      "active": {"hit/slash": [[0.22, 0.34]]},
//      "position": {"fx/trail": [[0.0, 0, 0], [0.3, 4, 2]]},
//      "scale": {"fx/trail": [[0.0, 1, 1], [0.3, 2, 1]]},
//      "color": {".": [[0.0, "#FFFFFF"], [0.1, "#FF8080", 0.8]]},
//      "alpha": {"fx/trail": [[0.0, 1], [0.3, 0]]},
//      "events": [[0.20, "ImpulseMove_02", 6], [0.40, "NormalAttackCombo"], [0.5, "Shake", 0.5],
//                 [0.5, "Say", "text"]]}
//   ],
//   "figure": {                                       needed when a clip has pose keys
//     "bones": [                                      a parent comes before its children
//       {"name": "hip", "angle": 90, "offset": [0, 12]},
//       {"name": "torso", "parent": "hip", "length": 10, "angle": 0}
//     ],
//     "parts": [                                      one of polygon (convex), ellipse, capsule
//       {"bone": "torso", "polygon": [[0, -2], [10, -2], [10, 2], [0, 2]], "color": "#151515"},
//       {"bone": "torso", "ellipse": {"center": [12, 0], "radii": [3, 3.5]}, "color": "#151515", "order": 1},
//       {"bone": "torso", "capsule": {"from": [0, 0], "to": [20, 0], "radius": 0.6}, "color": "#E3B341cc"}
//     ],
//     "poses": {"ready": {"angles": {"torso": 5}, "root": [0, -1]}}
//   }
// }
//
// Meanings:
// - Conditions: {"trigger": p}; {"bool": p, "equals": true|false}; {"float": p, OP: x} and
//   {"int": p, OP: n} with OP one of "greater", "less", "equals", "notEquals". The kind word must
//   match the parameter's type. A fired transition consumes the triggers of its conditions.
// - A transition needs conditions, an exit time or both. "exitTime" is a normalized time of the
//   source state; below 1 on a looping state it is reached again on every pass. "duration" is the
//   cross-fade length as a fraction of the source state's length (seconds with "fixedDuration":
//   true), 0 by default. "offset" is the normalized time the destination starts at. Any-state
//   transitions are tried before the current state's, in file order; "toSelf" (default true) lets
//   an any-state transition restart the state it leads to.
// - Times in clips are seconds within [0, length]; keys are in ascending time. "active" windows
//   are [start, end) pairs. Event arguments: a whole number is an int (also given as a float), a
//   fraction a float, a text a string. Track paths name child objects, slash-separated from the
//   animated object ("hit/slash"); "." is the animated object itself. Colours are "#RRGGBB" or
//   "#RRGGBBAA" with an optional alpha number after them.
// - Bounds: every number is finite and at most kLargestAnimationNumber in size; a clip lasts
//   kShortestClipSeconds to kLongestClipSeconds; a state's speed is 0 to kFastestStateSpeed; a
//   state's timing is a fraction of one pass, kEarliestStateTiming to kLatestStateTiming.
// - Timings: a state gives every fraction that a script attached to it declares (its kTimings,
//   StateScriptRegistry.h) and no other; two scripts of one state that declare the same name read
//   the same fraction. A script compares them with the progress within the current pass.
// - Figures: angles in degrees, counter-clockwise; a bone's frame has +x along the bone; "offset"
//   places a bone's joint in its parent's frame (default: the parent's tip, or the origin for a
//   root); "order" is a sorting offset; "alpha" (0..1) multiplies a part's colour alpha. A pose
//   gives angle offsets from the rest angles and optionally a translation of the root bones.

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace platform {

// Bounds of the values in a file. They are far outside any motion the game has, and inside what the
// animator's float arithmetic handles: a clip time divided by the length and multiplied by the
// speed stays a sensible float.
inline constexpr double kLargestAnimationNumber = 1e6;
inline constexpr float kShortestClipSeconds = 0.001f;
inline constexpr float kLongestClipSeconds = 60.0f;
inline constexpr float kFastestStateSpeed = 100.0f;
inline constexpr float kEarliestStateTiming = 0.0f;
inline constexpr float kLatestStateTiming = 1.0f;
// A character's file is a few hundred kilobytes; anything much larger is not an animation file.
inline constexpr std::size_t kLargestAnimationFile = 8 * 1024 * 1024;

struct AnimationLoadError {
    std::string file;
    std::string location;  // e.g. clip "slash1", layer "Base" state "idle", figure
    std::string field;     // e.g. events[1][1]
    std::string message;

    // "file: location: field: message"
    std::string ToString() const;
};

struct ControllerLoadResult {
    std::shared_ptr<const AnimatorController> controller;
    std::optional<AnimationLoadError> error;

    bool ok() const { return controller != nullptr; }
    explicit operator bool() const { return ok(); }
};

// `fileName` is used in messages and as the controller's name.
ControllerLoadResult ParseAnimatorController(std::string_view fileName, std::string_view jsonText);
ControllerLoadResult LoadAnimatorController(const std::filesystem::path& file);

// Loads every *.json file of `directory` (in name order) and answers the first error of each bad
// file; empty when all are good. A missing directory is one error, and so is each name of
// `required` ("player" for player.json) without its file.
std::vector<AnimationLoadError> CheckAnimationAssets(const std::filesystem::path& directory,
                                                     std::span<const std::string_view> required = {});

}  // namespace platform
