/*
 * Searches a controller's contents by name and derives the data that lookups and transitions rely
 * on. State and clip searches scan the vectors directly, so they work at any time, while parameter
 * and event lookups answer -1 until Finalize has filled their indexes. Renaming or reordering
 * parameters, events or states afterwards leaves the derived data stale until Finalize runs again.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimatorStateInfo.h"

namespace platform {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clipName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayerOfState(std::string_view stateName) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].FindState(stateName) >= 0) return static_cast<int>(i);
    }
    return -1;
}

// Unchecked: both indices must be in range. The state's own speed is not applied, so a 2-second
// clip at speed 2 still answers 2.
float AnimatorController::StateLength(int layer, int state) const {
    const AnimatorState& s = layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    return s.clip < 0 ? 1.0f : clips[static_cast<std::size_t>(s.clip)].length;
}

void AnimatorController::Finalize() {
    // Starting from empty indexes lets a repeated call drop old names; for duplicates, emplace
    // keeps the first index.
    parameterIndex_ = NameIndex{};
    eventIndex_ = NameIndex{};
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameterIndex_.Add(parameters[i].name, static_cast<int>(i));
    for (std::size_t i = 0; i < eventNames.size(); ++i)
        eventIndex_.Add(eventNames[i], static_cast<int>(i));
    // Takes the first fitting condition: with Greater on float 0, then If on trigger 3, the gate
    // is 3. IfNot never qualifies, since it holds while the flag is clear.
    auto findGate = [this](AnimatorTransition& t) {
        t.gate = -1;
        for (const TransitionCondition& c : t.conditions) {
            if (c.parameter < 0 || static_cast<std::size_t>(c.parameter) >= parameters.size()) continue;
            const ParameterType type = parameters[static_cast<std::size_t>(c.parameter)].type;
            if (c.mode == ConditionMode::If &&
                (type == ParameterType::Trigger || type == ParameterType::Bool)) {
                t.gate = c.parameter;
                return;
            }
        }
    };
    for (auto& layer : layers) {
        for (auto& t : layer.anyState)
            findGate(t);
        for (auto& state : layer.states) {
            state.nameHash = AnimatorNameHash(state.name);
            for (auto& t : state.transitions)
                findGate(t);
        }
    }
}

const char* ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace platform
