/*
 * Finds the session's one score component by its object's name, or makes object and component
 * together when the name is not found.
 */
#include "content/SparringScore.h"

#include "content/Content.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace content {

namespace {
constexpr const char* kScoreObject = "SparringScore";
}  // namespace

SparringScore& SparringScore::Session() {
    platform::World& world = platform::World::Current();
    if (platform::Object* kept = world.FindByName(kScoreObject)) {
        if (auto* score = kept->GetComponent<SparringScore>()) return *score;
    }
    platform::Scene* persistent = world.FindScene(kPersistentScene);
    // The persistent scene may be absent, so its pointer is tested before it is dereferenced.
    platform::Object& o = persistent != nullptr ? world.CreateObject(kScoreObject, *persistent)
                                                : world.CreateObject(kScoreObject);
    return o.AddComponent<SparringScore>();
}

}  // namespace content
