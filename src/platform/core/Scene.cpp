/*
 * Keeps scene builders by name in one shared map and delivers the completion callbacks of scene
 * operations, at once when the operation is already done.
 */
#include "platform/core/Scene.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

}  // namespace

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    // A name registered twice keeps the later builder.
    Builders()[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders())
        names.push_back(name);
    return names;
}

void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void SceneOperation::Complete(bool ok) {
    done_ = true;
    succeeded_ = ok;
    // Taken out after done_ is set, so a callback that adds another has it run at once instead of
    // growing the list being walked.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks)
        cb(*this);
}

}  // namespace platform
