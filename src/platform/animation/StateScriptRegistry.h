#pragma once
// The state script classes known by name. Controller files attach scripts by these names, so every
// script the game uses is registered before its controllers are loaded (the loader rejects a file
// naming an unknown script):
//
//   StateScriptRegistry::Register<EvadeFinish>("EvadeFinish");
//
// Register from an explicit start-up function rather than from static initialisers: a static
// library drops object files that nothing refers to, and their registrations with them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/StateScript.h"

namespace platform {

class StateScriptRegistry {
  public:
    using Factory = std::function<std::unique_ptr<StateScript>()>;

    template <class T>
    static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<StateScript, T>, "a state script derives from StateScript");
        RegisterFactory(name, [] { return std::make_unique<T>(); });
    }
    // A second registration under the same name replaces the first, with a warning.
    static void RegisterFactory(std::string_view name, Factory factory);
    static void Unregister(std::string_view name);
    static bool Contains(std::string_view name);
    // Null for an unknown name.
    static std::unique_ptr<StateScript> Create(std::string_view name);
};

}  // namespace platform
