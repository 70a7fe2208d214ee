#pragma once
// A binding as the definition stores it. A plain binding names a control path. A composite is a
// header (its `path` is the composite type: "Dpad", "2DVector", "OneModifier") followed by its
// parts, each with a part `name` ("up", "modifier", "binding", ...) and a control path.
//
// `groups` lists the control schemes the binding belongs to, separated by ';'. Empty entries
// carry no meaning, so ";Gamepad" is the single scheme "Gamepad".
//
// `overridePath`, when set, stands in for `path` (a player's rebinding): the definition keeps its
// own path, so dropping the override brings the default back.

#include <string>
#include <string_view>

namespace platform {

struct InputBinding {
    std::string id;
    std::string name;
    std::string path;
    std::string groups;
    std::string action;
    std::string interactions;
    std::string processors;
    bool isComposite = false;
    bool isPartOfComposite = false;
    std::string overridePath;

    // The path the binding listens to: the override when there is one.
    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }

    // Whether `group` is one of this binding's groups.
    bool InGroup(std::string_view group) const;
    // As a mask: every non-empty field of `this` (path, groups, action, name) equals the binding's;
    // the groups of a mask match when the binding carries any of them.
    bool Matches(const InputBinding& binding) const;
};

// A fresh identifier in the usual 8-4-4-4-12 hexadecimal form. Code finds things by name; these
// only tell one definition item from another.
std::string GenerateInputId();
}  // namespace platform
