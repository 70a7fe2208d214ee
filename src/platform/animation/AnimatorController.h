#pragma once
// The animation controller of one character: parameters, layers of states with their clips and
// transitions, the clips, and the character's figure. Loaded from a file (ControllerLoader.h) and
// shared, read-only, by every Animator that plays it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/FigureDef.h"
#include "platform/animation/StateTiming.h"

namespace platform {

enum class ParameterType : std::uint8_t { Trigger, Bool, Float, Int };

// "trigger", "bool", "float" or "int", as the files write them.
const char* ParameterTypeName(ParameterType type);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEquals };

// A trigger or a bool uses If / IfNot; numbers compare against `threshold`.
struct TransitionCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;  // normalized time of the source state
    float duration = 0.0f;  // normalized to the source state's length, or seconds when fixedDuration
    bool fixedDuration = false;
    float offset = 0.0f;              // normalized start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
    // A trigger or bool among the conditions that must be set, or -1 (Finalize() finds it). It is
    // looked at before the rest: most transitions wait on a trigger, and most frames turn them down.
    int gate = -1;
};

struct AnimatorState {
    std::string name;
    std::uint32_t nameHash = 0;
    int clip = -1;  // -1: an empty state, which drives nothing and runs a 1-second pass
    float speed = 1.0f;
    std::vector<std::string> scripts;
    std::vector<StateTiming> timings;  // the fractions of a pass its scripts act at, by name
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    int FindState(std::string_view stateName) const;
};

// Name → index, looked up with a string_view without building a string.
class NameIndex {
  public:
    void Add(std::string_view name, int index) { map_.emplace(std::string(name), index); }
    int Find(std::string_view name) const {
        auto it = map_.find(name);
        return it == map_.end() ? -1 : it->second;
    }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> map_;
};

class AnimatorController {
  public:
    std::string name;  // the file name
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationClip> clips;
    std::vector<std::string> targets;     // child object paths of the clips' tracks ("." = the object itself)
    std::vector<std::uint8_t> activated;  // per target: some clip switches it on and off
    std::vector<std::string> eventNames;
    std::shared_ptr<const FigureDef> figure;  // null when the file has none

    int FindParameter(std::string_view parameterName) const { return parameterIndex_.Find(parameterName); }
    int FindClip(std::string_view clipName) const;
    int FindEvent(std::string_view eventName) const { return eventIndex_.Find(eventName); }
    // The first layer (from 0 up) with a state of this name, or -1.
    int FindLayerOfState(std::string_view stateName) const;
    float StateLength(int layer, int state) const;

    // Builds the lookup tables; called once the contents are complete.
    void Finalize();

  private:
    NameIndex parameterIndex_;
    NameIndex eventIndex_;
};

}  // namespace platform
