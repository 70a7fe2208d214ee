/*
 * Keeps one process-wide table from script name to a factory and its declared timing names.
 * Registration fills it, and the lookups then read it by name, with an unknown name giving an
 * empty result rather than an error. Create runs the factory on each call.
 */
#include "platform/animation/StateScriptRegistry.h"

#include <map>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct Entry {
    StateScriptRegistry::Factory factory;
    std::vector<std::string> timings;
};

// The table is built on first use, so it exists whenever the first registration happens. The
// transparent `std::less<>` lets a string_view be looked up without building a string.
std::map<std::string, Entry, std::less<>>& Factories() {
    static std::map<std::string, Entry, std::less<>> factories;
    return factories;
}

}  // namespace

void StateScriptRegistry::RegisterFactory(std::string_view name, Factory factory,
                                          std::vector<std::string> timings) {
    auto& factories = Factories();
    auto it = factories.find(name);
    if (it != factories.end()) {
        Log::Warning("state script \"{}\" registered twice; the later registration wins", name);
        // Factory and timings are replaced together, so the old script's timings never stay with
        // the new factory.
        it->second = Entry{std::move(factory), std::move(timings)};
        return;
    }
    factories.emplace(std::string(name), Entry{std::move(factory), std::move(timings)});
}

void StateScriptRegistry::Unregister(std::string_view name) {
    auto& factories = Factories();
    auto it = factories.find(name);
    if (it != factories.end()) factories.erase(it);
}

bool StateScriptRegistry::Contains(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::unique_ptr<StateScript> StateScriptRegistry::Create(std::string_view name) {
    auto& factories = Factories();
    auto it = factories.find(name);
    if (it == factories.end()) return nullptr;
    return it->second.factory();
}

std::vector<std::string> StateScriptRegistry::Timings(std::string_view name) {
    auto& factories = Factories();
    auto it = factories.find(name);
    if (it == factories.end()) return {};
    return it->second.timings;
}

}  // namespace platform
