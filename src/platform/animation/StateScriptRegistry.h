#pragma once
// The state script classes known by name. Controller files attach scripts by these names, so every
// script the game uses is registered before its controllers are loaded (the loader rejects a file
// naming an unknown script):
//
//   StateScriptRegistry::Register<EvadeFinish>("EvadeFinish");
//
// A script that acts at named fractions of its state declares their names in a static `kTimings`
// array; registering records them, and the loader then asks every state carrying the script for
// each of them (see ControllerLoader.h):
//
//   static constexpr std::array<std::string_view, 1> kTimings = {"evadeEnd"};
//
// Register from an explicit start-up function rather than from static initialisers: a static
// library drops object files that nothing refers to, and their registrations with them.

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateScript.h"

namespace platform {

class StateScriptRegistry {
  public:
    using Factory = std::function<std::unique_ptr<StateScript>()>;

    template <class T>
    static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<StateScript, T>, "a state script derives from StateScript");
        std::vector<std::string> timings;
        if constexpr (requires { T::kTimings; })
            timings.assign(std::begin(T::kTimings), std::end(T::kTimings));
        RegisterFactory(
            name, [] { return std::make_unique<T>(); }, std::move(timings));
    }
    // A second registration under the same name replaces the first, with a warning. `timings` are
    // the names of the fractions the script reads from its state.
    static void RegisterFactory(std::string_view name, Factory factory,
                                std::vector<std::string> timings = {});
    static void Unregister(std::string_view name);
    static bool Contains(std::string_view name);
    // Null for an unknown name.
    static std::unique_ptr<StateScript> Create(std::string_view name);
    // The fraction names the script declares; empty for a script that declares none or an unknown name.
    static std::vector<std::string> Timings(std::string_view name);
};

}  // namespace platform
