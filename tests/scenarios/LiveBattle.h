#pragma once
// GuangZhi's battle run inside the test, as `qitian --headless --battle guangzhi` runs it (the same
// app, scenes, systems and loader), stepped frame by frame so that a test can press keys through
// the real keyboard device and read the scene's components as the fight goes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/TimeManager.h"
#include "shell/CountManager.h"
#include "ui/GameOver.h"

namespace live {

namespace fs = std::filesystem;

inline app::Options BattleOptions(const std::string& difficulty, unsigned long long seed, bool autoplay,
                                  const fs::path& dataDir) {
    app::Options o;
    o.headless = true;
    o.autoplay = autoplay;
    o.battle = "guangzhi";
    o.difficulty = difficulty;
    o.seed = seed;
    o.dataDir = dataDir.string();
    return o;
}

inline fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-live-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

template <class T>
T* FindIn(platform::Object& o) {
    if (o.IsDestroyed()) return nullptr;
    if (T* t = o.GetComponent<T>()) return t;
    for (platform::Object* child : o.children()) {
        if (T* t = FindIn<T>(*child)) return t;
    }
    return nullptr;
}

class LiveBattle {
    static app::Options Prepared(app::Options options, const fs::path& dataDir,
                                 const std::function<void(app::Options&, const fs::path&)>& prepare) {
        if (prepare) prepare(options, dataDir);
        return options;
    }

  public:
    // `prepare` may change the run's options and put settings into the fresh data folder before
    // the game starts.
    using Prepare = std::function<void(app::Options&, const fs::path& dataDir)>;
    LiveBattle(const std::string& difficulty, unsigned long long seed, bool autoplay, const std::string& name,
               const Prepare& prepare = {})
        : dataDir(FreshDir(name)),
          app(Prepared(BattleOptions(difficulty, seed, autoplay, dataDir), dataDir, prepare)) {
        platform::Time::Reset();
        platform::Log::SetQuiet(true);
        started = app.Start();
    }
    ~LiveBattle() {
        app.world().DestroyEverything();
        platform::Assets::Clear();
        platform::Time::Reset();
        platform::Log::SetQuiet(false);
    }

    fs::path dataDir;
    app::App app;
    bool started = false;

    platform::World& world() { return app.world(); }
    double now() const { return platform::Time::unscaledTime; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.StepHeadless();
    }
    void StepSeconds(double seconds) {
        const double end = now() + seconds - 1e-9;
        while (now() < end)
            app.StepHeadless();
    }
    // Steps until the condition holds or `seconds` of real game time have passed.
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        const double end = now() + seconds;
        while (!condition()) {
            if (now() >= end) return false;
            app.StepHeadless();
        }
        return true;
    }

    // The first component of a kind in the battle scene (nullptr while it is not loaded).
    template <class T>
    T* Find() {
        platform::Scene* scene = world().FindScene("GuangZhi");
        if (scene == nullptr) return nullptr;
        for (platform::Object* root : scene->roots()) {
            if (T* t = FindIn<T>(*root)) return t;
        }
        return nullptr;
    }
    Character* player() {
        platform::Object* o = world().FindWithTag("Player");
        return o != nullptr ? o->GetComponent<Character>() : nullptr;
    }
    Data* playerData() {
        platform::Object* o = world().FindWithTag("Player");
        return o != nullptr ? o->GetComponent<Data>() : nullptr;
    }
    Data* bossData() {
        platform::Object* o = world().FindWithTag("Enemy");
        return o != nullptr ? o->GetComponent<Data>() : nullptr;
    }
    CountManager& counts() { return *CountManager::Instance(); }

    // The countdown is over and the fighter takes input.
    bool Fighting() {
        const TimeManager* timer = TimeManager::Instance();
        return timer != nullptr && timer->_isTimerRunning;
    }

    // A left click in the middle of a button, through the event system's pointer path (hit tests,
    // canvas groups and all), as the mouse or a finger gives it.
    void Click(platform::Button& button) {
        platform::Object* events = world().FindByName("EventSystem");
        auto* system = events != nullptr ? events->GetComponent<platform::EventSystem>() : nullptr;
        auto* rect = button.GetComponent<platform::RectTransform>();
        ASSERT_NE(system, nullptr);
        ASSERT_NE(rect, nullptr);
        const platform::Vec2 at = rect->ScreenBounds().Center();
        system->PointerDown(0, at);
        Step(2);
        system->PointerUp(0, at);
        Step(1);
    }

    // A key pressed for a few frames on the real keyboard device, then released.
    void Tap(std::string_view path, int frames = 8) {
        auto* input = world().GetSystem<platform::InputSystem>();
        input->Press(path);
        Step(frames);
        input->Release(path);
        Step(1);
    }
};

// Steps the battle until its win panel takes presses: the game-over component then, or nullptr
// when no win came within `seconds`.
inline GameOver* StepUntilTheWinPanel(LiveBattle& battle, double seconds) {
    GameOver* end = nullptr;
    const bool shown = battle.StepUntil(
        [&] {
            end = battle.Find<GameOver>();
            return end != nullptr && end->gameWinCanvasGroup && end->gameWinCanvasGroup->interactable;
        },
        seconds);
    return shown ? end : nullptr;
}

// A panel's 重新开始 button (the panels name it "restart").
inline platform::Button* RestartButtonOf(platform::Object& panel) {
    for (platform::Object* child : panel.children()) {
        if (child->name == "restart") return child->GetComponent<platform::Button>();
    }
    return nullptr;
}

}  // namespace live
