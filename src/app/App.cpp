#include "app/App.h"

#include "app/AutoPlayer.h"
#include "app/BattleReferee.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "content/BattleScene.h"
#include "content/Battles.h"
#include "content/CharacterAnimations.h"
#include "content/ContactSheet.h"
#include "content/Content.h"
#include "content/GameIcon.h"
#include "content/Scenes.h"
#include "content/Tuning.h"
#include "content/sound/SoundLibrary.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/Random.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "player/Character.h"
#include "queue/ChosenBallPrefab.h"
#include "shell/Channels.h"
#include "shell/CombatRecord.h"
#include "shell/ControlLayout.h"
#include "shell/Difficulty.h"
#include "shell/DisplaySettings.h"
#include "shell/EventChannels.h"

namespace app {
namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) {
    interrupted = 1;
}

}  // namespace

std::filesystem::path FindAssetsDirFor(const std::filesystem::path& exe,
                                       const std::filesystem::path& buildDir,
                                       const std::filesystem::path& sourceAssets) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path beside = exe.parent_path() / "assets";
    const fs::path installed = exe.parent_path().parent_path() / "share" / "qitian" / "assets";
    if (fs::is_directory(beside, ec)) return beside;
    if (fs::is_directory(installed, ec)) return installed;
    // The source tree only serves the build made from it: an installed or copied game that fell
    // back to it would run on whatever the tree holds now, or on nothing once it is gone.
    const fs::path inBuild =
        fs::weakly_canonical(exe, ec).lexically_relative(fs::weakly_canonical(buildDir, ec));
    const bool built = !inBuild.empty() && *inBuild.begin() != "..";
    if (built && fs::is_directory(sourceAssets, ec)) return sourceAssets;
    return installed;
}

std::filesystem::path FindAssetsDir(const Options& options) {
    if (options.assetsDir) return *options.assetsDir;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::path(QITIAN_SOURCE_ASSETS);
    return FindAssetsDirFor(exe, QITIAN_BUILD_DIR, QITIAN_SOURCE_ASSETS);
}

namespace {

// A battle whose fighters' animation files do not load would start with invisible or frozen
// fighters: it is refused, naming the file, the place in it and the field, before a window opens.
bool BattleFightersLoad(const Options& options) {
    platform::ControllerLibrary::Shared().SetDirectory(FindAssetsDir(options) / "animation");
    if (const auto error = content::LoadBattleAnimations(*options.battle)) {
        fmt::print(stderr, "qitian: --battle {}: {}\n", *options.battle, error->ToString());
        return false;
    }
    return true;
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {}

App::~App() = default;

bool App::StartPlatform() {
    const std::uint64_t seed = options_.seed ? *options_.seed : platform::Random::TimeSeed();
    platform::Random::Seed(seed);

    const std::filesystem::path dataDir = options_.dataDir ? std::filesystem::path(*options_.dataDir)
                                                           : platform::SettingsStore::DefaultDataDir();
    platform::SettingsStore::Instance().Open(dataDir);

    // The battle controls: the stored 操作布局 unless this run names one.
    SetVSyncForcedOff(options_.noVsync);
    SetControlLayoutOverride(options_.layout ? ParseControlLayout(*options_.layout) : std::nullopt);

    content::RegisterContent();  // the state scripts the animation files name, before any is read
    if (options_.battle && !BattleFightersLoad(options_)) return false;
    if (!AddSystems()) return false;
    // Said once the game can run: a run that stops for want of a display has nothing to repeat.
    platform::Log::Notice("seed {} (repeat this run with --seed {})", seed, seed);
    // Every sound of the game, made side by side now rather than one by one as scenes ask.
    content::sound::AllSoundClips();
    if (options_.autoplay)
        world_.CreateObject("AutoPlayer", world_.persistentScene()).AddComponent<AutoPlayer>();
    if (options_.battle) {
        auto& referee =
            world_.CreateObject("BattleReferee", world_.persistentScene()).AddComponent<BattleReferee>();
        referee.boss = *options_.battle;
        referee.difficulty = options_.difficulty.value_or("xingzhe");
        referee.seed = seed;
        // Headless, the run ends once the end sequence has played.
        referee.quitDelay = options_.headless ? 8.0f : 0.0f;
        referee_ = &referee;
    }
    world_.LoadScene(content::kStartupScene, platform::LoadSceneMode::Single);
    return true;
}

bool App::AddSystems() {
    // The display first: without one the run stops here, before the sound card is opened and its
    // libraries fill the terminal.
    std::unique_ptr<platform::RenderSystem> renderer;
    if (options_.font) platform::Fonts::SetOverride(*options_.font);
    if (!options_.headless || options_.screenshot) {
        platform::RenderOptions video;
        video.mode = options_.headless ? platform::RenderOptions::Mode::Offscreen
                                       : platform::RenderOptions::Mode::Window;
        // The stored 画面 settings; --no-vsync keeps vsync off whatever is stored.
        const DisplaySettings display = StoredDisplaySettings();
        video.vsync = display.vsync && !options_.noVsync;
        video.fullscreen = display.fullscreen && !options_.headless;
        if (!options_.headless) video.icon = content::GameIcon();
        std::string error;
        renderer = platform::RenderSystem::Create(world_, video, error);
        if (!renderer) {
            fmt::print(stderr, "qitian: {}\n", error);
            return false;
        }
    }

    // The world calls systems in the order they were added, hook by hook.
    if (!options_.headless) {
        // Pads keep talking while the window is in the background; plugged in later, they join.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
            platform::Log::Warning("input: no joysticks or gamepads ({}); keyboard, mouse and touch only",
                                   SDL_GetError());
        }
    }
    input_ = &world_.EmplaceSystem<platform::InputSystem>();
    if (options_.inputScript) {
        auto script = platform::LoadInputScript(*options_.inputScript);
        if (!script.ok()) {
            fmt::print(stderr, "qitian: {}\n", script.Message(*options_.inputScript));
            return false;
        }
        input_->PlayScript(std::move(*script.script));
    }
    world_.EmplaceSystem<platform::PhysicsWorld>(content::tuning::kGravity);
    world_.EmplaceSystem<platform::AnimationSystem>();
    platform::ControllerLibrary::Shared().SetDirectory(FindAssetsDir(options_) / "animation");

    platform::AudioSettings audio;
    audio.output = options_.headless ? platform::AudioOutput::Silent : platform::AudioOutput::Automatic;
    world_.EmplaceSystem<platform::AudioSystem>(audio);

    if (renderer) {
        renderer_ = &world_.AddSystem(std::move(renderer));
        renderer_->drawEachFrame = !options_.headless;
        OnFrameSize(renderer_->frameSize());
    }
    return true;
}

void App::StartBattle() {
    // As the menu's long press does: the difficulty into the boss's table, boss and difficulty into
    // the combat record, then the scene through the load-request channel.
    battleRequested_ = true;
    const content::BattleDefinition* found = content::FindBattle(*options_.battle);
    if (found == nullptr || !found->Fightable()) {
        platform::Log::Error("--battle {}: no such battle to fight", *options_.battle);
        world_.RequestQuit();
        return;
    }
    const content::BattleDefinition& battle = *found;
    const std::string difficulty = options_.difficulty.value_or("xingzhe");
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    record.Set_Bossname(battle.index);
    if (difficulty == "rusheng") {
        battle.difficulty.select(Difficulty::rusheng);
        record.SetDifficulty_rusheng();
    } else if (difficulty == "qitian") {
        battle.difficulty.select(Difficulty::qitian);
        record.SetDifficulty_qitian();
    } else {
        battle.difficulty.select(Difficulty::xingzhe);
        record.SetDifficulty_xingzhe();
    }
    // The ball set the player chose, from the settings store, as the menu's set label reloads it
    // before any battle.
    ChosenBallPrefab::Asset().GetBallPrefab();
    channels::loadRequest.Get().RaiseLoadRequestEvent(&content::BattleSceneDescriptor(battle), true);
}

void App::OnFrameSize(platform::Vec2 pixels) {
    platform::Canvas::SetScreenSize(pixels);
    input_->SetScreenSize(pixels);
}

void App::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) world_.RequestQuit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            OnFrameSize(renderer_->frameSize());
        }
        const platform::Vec2 frame = renderer_->frameSize();
        pointers_.HandleEvent(event, frame, frame);
        input_->HandleEvent(event);
    }
}

void App::AfterFrame() {
    // The battle is requested once the persistent scene (and with it the loader) is up.
    if (options_.battle && !battleRequested_ && world_.FindScene(content::kPersistentScene) != nullptr)
        StartBattle();
    if (!options_.screenshot || screenshotTaken_ || renderer_ == nullptr) return;
    if (options_.screenshotAt && platform::Time::unscaledTime + 1e-9 >= *options_.screenshotAt)
        TakeScreenshot();
}

void App::TakeScreenshot() {
    screenshotTaken_ = true;
    if (!renderer_->drawEachFrame) renderer_->RenderFrame();
    if (renderer_->SaveScreenshot(*options_.screenshot)) {
        platform::Log::Info("screenshot saved to {}", *options_.screenshot);
    } else {
        screenshotFailed_ = true;
    }
}

bool App::TimeIsUp() const {
    return options_.maxSeconds && platform::Time::unscaledTime + 1e-9 >= *options_.maxSeconds;
}

void App::StepHeadless() {
    world_.Step(options_.fixedDt);
    AfterFrame();
}

void App::RunHeadless() {
    while (!world_.quitRequested() && !TimeIsUp() && !interrupted)
        StepHeadless();
}

void App::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!world_.quitRequested() && !TimeIsUp() && !interrupted) {
        PumpEvents();
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        world_.Step(dt);
        AfterFrame();
        if (platform::Time::targetFrameRate > 0) {
            const auto frameEnd = now + std::chrono::duration<double>(1.0 / platform::Time::targetFrameRate);
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

int CheckAssets(const Options& options) {
    const std::filesystem::path dir = FindAssetsDir(options) / "animation";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        fmt::print(stderr, "qitian: no animation folder at {}\n", dir.string());
        return 2;
    }
    content::RegisterContent();  // the state scripts the files may name
    const auto errors = platform::CheckAnimationAssets(dir, content::AnimationFilesTheGameNeeds());
    for (const auto& e : errors)
        fmt::print(stderr, "{}\n", e.ToString());
    if (!errors.empty()) return 2;
    fmt::print("{}: every animation file is sound\n", dir.string());
    return 0;
}

int RenderSheet(const Options& options) {
    content::RegisterContent();
    platform::ControllerLibrary::Shared().SetDirectory(FindAssetsDir(options) / "animation");
    if (options.font) platform::Fonts::SetOverride(*options.font);
    std::string error;
    if (!content::RenderContactSheet(options.sheet[0], options.sheet[1], error)) {
        fmt::print(stderr, "qitian: --sheet: {}\n", error);
        return 2;
    }
    fmt::print("{}: contact sheet of {}\n", options.sheet[1], options.sheet[0]);
    return 0;
}

int RenderSoundFiles(const Options& options) {
    std::string error;
    if (!content::sound::RenderSounds(*options.renderSounds, error)) {
        fmt::print(stderr, "qitian: --render-sounds: {}\n", error);
        return 2;
    }
    fmt::print("{}: every sound of the game, as WAV files\n", *options.renderSounds);
    return 0;
}

int App::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The whole log of the run, every line of every level, for reading after it.
    platform::Log::OpenFile(platform::DefaultLogFolder());
    if (!StartPlatform()) return 2;
    const auto runStart = std::chrono::steady_clock::now();
    if (options_.headless) {
        RunHeadless();
    } else {
        RunWindowed();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    platform::Log::Info("{} frames, {:.1f} s of game time in {:.2f} s", platform::Time::frameCount,
                        platform::Time::unscaledTime, wall);
    bool summaryFailed = false;
    if (options_.summary) {
        if (referee_ != nullptr) {
            summaryFailed = !referee_->WriteSummary(*options_.summary);
        } else {
            platform::Log::Warning("--summary: no battle ran, nothing to write");
        }
    }
    // Without --screenshot-at (or when the run ended first), the last frame is the one saved.
    if (options_.screenshot && !screenshotTaken_ && renderer_ != nullptr) TakeScreenshot();
    world_.DestroyEverything();
    platform::SettingsStore::Instance().Save();
    return screenshotFailed_ || summaryFailed ? 1 : 0;
}

}  // namespace app
