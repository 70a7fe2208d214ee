#include "platform/animation/StateScriptRegistry.h"

#include <map>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::map<std::string, StateScriptRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateScriptRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void StateScriptRegistry::RegisterFactory(std::string_view name, Factory factory) {
    auto& factories = Factories();
    auto it = factories.find(name);
    if (it != factories.end()) {
        Log::Warning("state script \"{}\" registered twice; the later registration wins", name);
        it->second = std::move(factory);
        return;
    }
    factories.emplace(std::string(name), std::move(factory));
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
    return it->second();
}

}  // namespace platform
