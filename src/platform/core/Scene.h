#pragma once
// Scenes are built by code: a builder registered under a name creates the scene's objects. Loads and
// unloads are asynchronous in the platform's sense: requested now, carried out at the start of the
// next frame, with the completion callbacks delivered then, on a later frame than the request.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;
class Scene;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// Scene builders by name; content registers them once at start-up.
class SceneRegistry {
  public:
    static void Register(std::string name, SceneBuilder builder);
    static const SceneBuilder* Find(std::string_view name);
    static bool Contains(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();
};

class Scene {
  public:
    Scene(std::string name, int handle, bool persistent)
        : name_(std::move(name)), handle_(handle), persistent_(persistent) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    // The scene of objects marked persistent: never unloaded.
    bool persistent() const { return persistent_; }
    bool isLoaded() const { return loaded_; }
    // Root objects, in creation order (destroyed ones are dropped at the end of the frame).
    const std::vector<Object*>& roots() const { return roots_; }

  private:
    friend class World;
    friend class Object;
    std::string name_;
    int handle_;
    bool persistent_;
    bool loaded_ = false;
    std::vector<Object*> roots_;
};

// The running load or unload; its callbacks run on the main thread when it completes.
class SceneOperation {
  public:
    bool isDone() const { return done_; }
    bool succeeded() const { return succeeded_; }
    Scene* scene() const { return scene_; }
    // Adds a completion callback; on an operation that is already done it runs at once.
    void OnCompleted(std::function<void(SceneOperation&)> callback);

  private:
    friend class World;
    void Complete(bool ok);
    bool done_ = false;
    bool succeeded_ = false;
    Scene* scene_ = nullptr;
    std::vector<std::function<void(SceneOperation&)>> callbacks_;
};
using SceneOperationPtr = std::shared_ptr<SceneOperation>;

}  // namespace platform
