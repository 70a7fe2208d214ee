#include "app/App.h"

#include "app/AutoPlayer.h"
#include "app/BattleReferee.h"
#include "app/HistoryKeeper.h"
#include "app/ReplayOverlay.h"
#include "app/ReplayWatch.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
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
#include "content/GauntletFight.h"
#include "content/Scenes.h"
#include "content/Tuning.h"
#include "content/sound/SoundLibrary.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Excerpt.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/PlainNumber.h"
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
#include "shell/Language.h"
#include "shell/ReplayShelf.h"

namespace app {
namespace {

volatile std::sig_atomic_t interrupted = 0;
// The bottom of the volume slider's range: nothing heard.
constexpr float kSilentDecibels = -80.0f;
// Frames of a watched run stepped unseen between two looks at the window's events.
constexpr int kUnseenStepsPerPump = 240;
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
    // 连战 fights every boss: each one's fighters must load.
    std::vector<std::string_view> battles{*options.battle};
    if (*options.battle == content::kGauntletBattleName) battles = content::BattleNames();
    for (std::string_view battle : battles) {
        if (const auto error = content::LoadBattleAnimations(battle)) {
            fmt::print(stderr, "qitian: --battle {}: {}\n", *options.battle, error->ToString());
            return false;
        }
    }
    return true;
}

// The level a --difficulty name stands for (the parser has refused any other name).
Difficulty DifficultyNamed(const std::string& name) {
    if (name == "rusheng") return Difficulty::rusheng;
    if (name == "qitian") return Difficulty::qitian;
    return Difficulty::xingzhe;
}

}  // namespace

void AddControllerMappings(const std::filesystem::path& dataDir) {
    std::error_code ec;
    const std::filesystem::path file = dataDir / kControllerMappingsFile;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0) {
        platform::Log::Warning("input: cannot read the pad mappings in {}: {}", file.string(),
                               SDL_GetError());
    } else if (added == 0) {
        platform::Log::Warning("input: {} holds no pad mapping SDL can use", file.string());
    } else {
        platform::Log::Info("input: {} pad mappings from {}", added, file.string());
    }
}

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    if (recorder_) platform::PointerInput::Listen(nullptr, nullptr);
}

bool App::StartPlatform() {
    if (options_.replay && !ReadReplay()) return false;
    const std::uint64_t seed = options_.seed ? *options_.seed : platform::Random::TimeSeed();
    platform::Random::Seed(seed);

    const std::filesystem::path dataDir = options_.dataDir ? std::filesystem::path(*options_.dataDir)
                                                           : platform::SettingsStore::DefaultDataDir();
    // A replay plays with the settings its run started with, held in memory: watching writes
    // nothing into the data folder.
    auto& store = platform::SettingsStore::Instance();
    if (!options_.replay) {
        store.Open(dataDir);
    } else if (replaySettings_) {
        store.OpenInMemory(*replaySettings_);
    } else {
        store.Open(dataDir);
        store.OpenInMemory(store.Text());
    }
    ReloadLanguage();
    OverrideLanguage(options_.lang ? ParseLanguage(*options_.lang) : std::nullopt);
    dataDir_ = dataDir;

    // The battle controls: the stored 操作布局 unless this run names one.
    SetVSyncForcedOff(options_.noVsync);
    SetControlLayoutOverride(options_.layout ? ParseControlLayout(*options_.layout) : std::nullopt);

    content::RegisterContent();  // the state scripts the animation files name, before any is read
    if (options_.battle && !BattleFightersLoad(options_)) return false;
    // The game's sounds are made on worker threads from here on, while the window opens; nothing
    // waits for them (a sound played before it is made is skipped). A headless run hears nothing
    // and makes none. The menu plays its theme at once, so that one goes first.
    if (!options_.headless) content::sound::StartMakingSounds(options_.battle ? "" : "menu_theme");
    if (!AddSystems()) return false;
    // Said once the game can run: a run that stops for want of a display has nothing to repeat.
    platform::Log::Notice("seed {} (repeat this run with --seed {})", seed, seed);
    if (options_.autoplay)
        world_.CreateObject("AutoPlayer", world_.persistentScene()).AddComponent<AutoPlayer>();
    if (options_.replay && !options_.headless) overlay_ = &ReplayOverlay::Build(world_);
    // What is watched again goes into no history: it is already there.
    if (!options_.replay) {
        historyKeeper_ =
            &world_.CreateObject("HistoryKeeper", world_.persistentScene()).AddComponent<HistoryKeeper>();
        historyKeeper_->dataDir = dataDir_;
        if (recordingKept_)
            historyKeeper_->replayName = std::filesystem::path(recordingFile_).filename().string();
    }
    if (options_.battle) MakeReferee(*options_.battle, options_.difficulty.value_or("xingzhe"), seed);
    // --scene goes straight to its scene (the launcher has refused the ones not built yet); the
    // menu is where every other run starts.
    if (options_.scene && *options_.scene != "menu")
        sceneToOpen_ = content::SceneDescriptorNamed(*options_.scene);
    content::SetStartsInMenu(!options_.battle && sceneToOpen_ == nullptr);
    world_.LoadScene(content::kStartupScene, platform::LoadSceneMode::Single);
    return true;
}

void App::MakeReferee(const std::string& boss, const std::string& difficulty, std::uint64_t seed) {
    auto& referee =
        world_.CreateObject("BattleReferee", world_.persistentScene()).AddComponent<BattleReferee>();
    referee.boss = boss;
    referee.difficulty = difficulty;
    referee.seed = seed;
    // Headless, the run ends once the end sequence has played; a replay ends where its
    // recording ended, so that it reads the same summary however long the player stayed.
    referee.quitDelay = options_.headless && !options_.replay ? 8.0f : 0.0f;
    referee_ = &referee;
}

// Chinese drawn without Chinese glyphs is a screen of boxes: a player who has not chosen a language
// reads English until they do (the 语言 choice stays theirs).
void App::ReadEnglishWithoutAChineseFont() {
    const auto& found = platform::Fonts::LastResolution();
    if (!found || !found->face || found->hasChinese || LanguageWasChosen()) return;
    OverrideLanguage(Language::English);
    platform::Log::Warning(
        "no font with Chinese glyphs: the game reads in English for this run "
        "(choose a language under Settings, or pass --lang zh with --font FILE)");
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
        // Where the window stood when the game last closed (a headless frame keeps its own size).
        if (display.placementKnown && !options_.headless) {
            video.x = display.windowX;
            video.y = display.windowY;
            video.width = display.windowWidth;
            video.height = display.windowHeight;
        }
        if (!options_.headless) video.icon = content::GameIcon();
        video.logFirstFrame = true;
        std::string error;
        renderer = platform::RenderSystem::Create(world_, video, error);
        if (!renderer) {
            fmt::print(stderr, "qitian: {}\n", error);
            return false;
        }
        ReadEnglishWithoutAChineseFont();
    }

    // The world calls systems in the order they were added, hook by hook.
    // A replay's pads are in the replay: the ones plugged in here would only add their own input.
    if (!options_.headless && !options_.replay) {
        // Pads keep talking while the window is in the background; plugged in later, they join.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Face buttons by where they sit, not by what is printed on them: jump is the bottom button
        // on every pad, and the prompts name it as that pad prints it.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        // SDL's controller database comes with SDL_INIT_GAMECONTROLLER, with the mappings of
        // SDL_GAMECONTROLLERCONFIG (and SDL_GAMECONTROLLERCONFIG_FILE) over it.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
            platform::Log::Warning("input: no joysticks or gamepads ({}); keyboard, mouse and touch only",
                                   SDL_GetError());
        } else {
            AddControllerMappings(platform::SettingsStore::Instance().filePath().parent_path());
        }
    } else if (!options_.headless) {
        // The pads of the person watching a replay steer its overlay, not the battle.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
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
    if (pendingReplay_) {
        input_->PlayReplay(std::move(*pendingReplay_));
        pendingReplay_.reset();
    }
    if (options_.record && !StartRecording(platform::Random::seed(), *options_.record)) return false;
    if (!options_.record && options_.battle && !options_.replay) StartKeptRecording(platform::Random::seed());
    if (!options_.record && !options_.battle && !options_.replay)
        StartSessionRecording(platform::Random::seed());
    world_.EmplaceSystem<platform::PhysicsWorld>(content::tuning::kGravity);
    world_.EmplaceSystem<platform::AnimationSystem>();
    platform::ControllerLibrary::Shared().SetDirectory(FindAssetsDir(options_) / "animation");

    platform::AudioSettings audio;
    audio.output = options_.headless ? platform::AudioOutput::Silent : platform::AudioOutput::Automatic;
    // Finding out that there is no sound card can take SDL a tenth of a second: not before the
    // first frame.
    audio.openInBackground = true;
    world_.EmplaceSystem<platform::AudioSystem>(audio);

    if (renderer) {
        renderer_ = &world_.AddSystem(std::move(renderer));
        renderer_->drawEachFrame = !options_.headless;
        fullscreenSeen_ = renderer_->fullscreen();
        OnFrameSize(renderer_->frameSize());
    }
    return true;
}

void App::StartBattle() {
    // As the menu's long press does: the difficulty into the boss's table, boss and difficulty into
    // the combat record, then the scene through the load-request channel.
    battleRequested_ = true;
    if (*options_.battle == content::kGauntletBattleName) {
        ChosenBallPrefab::Asset().GetBallPrefab();
        content::BeginGauntlet(DifficultyNamed(options_.difficulty.value_or("xingzhe")));
        return;
    }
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
    if (replayBallSet_ && !ChosenBallPrefab::Asset().UseForThisRun(*replayBallSet_))
        platform::Log::Warning("replay: no ball set '{}'; the battle plays with this player's set",
                               platform::Excerpt(*replayBallSet_));
    channels::loadRequest.Get().RaiseLoadRequestEvent(&content::BattleSceneDescriptor(battle), true);
    battleRequested_ = true;
}

void App::OnFrameSize(platform::Vec2 pixels) {
    platform::Canvas::SetScreenSize(pixels);
    input_->SetScreenSize(pixels);
}

void App::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) world_.RequestQuit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            renderer_ != nullptr) {
            OnFrameSize(renderer_->frameSize());
        }
        // A replay plays the recorded input alone; the person watching it steers only the overlay.
        if (options_.replay) {
            if (overlay_ != nullptr && renderer_ != nullptr)
                overlay_->HandleEvent(event, renderer_->frameSize());
            continue;
        }
        // Alt+Enter is the window's: the menus do not also take it as Enter.
        if (platform::RenderSystem::IsFullscreenToggle(event)) continue;
        if (renderer_ != nullptr) {
            // The mouse comes in window points; the frame has more pixels on a high-density display.
            const platform::Vec2 frame = renderer_->frameSize();
            const platform::Vec2 window = renderer_->windowSize();
            pointers_.HandleEvent(event, window, frame);
            if (frame.x > 0.0f && frame.y > 0.0f)
                input_->SetWindowScale({frame.x / window.x, frame.y / window.y});
        }
        input_->HandleEvent(event);
    }
}

void App::AfterFrame() {
    // Fullscreen toggled (F11, Alt+Enter, the 全屏 choice): remembered for the next run at once.
    if (renderer_ != nullptr && renderer_->windowed() && renderer_->fullscreen() != fullscreenSeen_) {
        fullscreenSeen_ = renderer_->fullscreen();
        RememberWindow(*renderer_);
    }
    if (auto watch = TakeWatchRequest()) {
        std::error_code ec;
        if (!options_.replay && std::filesystem::is_regular_file(*watch, ec)) {
            pendingWatch_ = std::move(*watch);
            WatchAskedReplay();
        }
    }
    if (options_.headless && !options_.replay && input_ != nullptr) scriptedMouse_.Follow(input_->mouse());
    if (recordingIsSession_ && recorder_ && historyKeeper_ != nullptr &&
        !sessionCutter_.AfterFrame(*historyKeeper_, *recorder_, recordingFile_, input_->updateCount(),
                                   dataDir_)) {
        FinishRecording();
    }
    // The battle watched in a replay of a run started in the menu: judged from where it began.
    if (watchedBattleStart_ >= 0 && referee_ == nullptr && input_->updateCount() >= watchedBattleStart_)
        MakeReferee(watchedBattle_, watchedDifficulty_, platform::Random::seed());
    // The battle is requested once the persistent scene (and with it the loader) is up.
    if (options_.battle && !battleRequested_ && world_.FindScene(content::kPersistentScene) != nullptr)
        StartBattle();
    if (sceneToOpen_ != nullptr && !sceneRequested_ &&
        world_.FindScene(content::kPersistentScene) != nullptr) {
        sceneRequested_ = true;
        channels::loadRequest.Get().RaiseLoadRequestEvent(sceneToOpen_, false);
    }
    // The run before a watched battle is not seen: nothing of it goes into a screenshot.
    if (input_ != nullptr && input_->updateCount() < watchedBattleStart_) return;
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
    // A headless run opens no SDL events of its own; where something else has (a test plugging
    // virtual pads in), what it queues comes in as a window's events do.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) PumpEvents();
    if (options_.replay) FeedReplayPointers();
    world_.Step(FrameTime(options_.fixedDt));
    AfterFrame();
}

void App::RunHeadless() {
    while (!world_.quitRequested() && !TimeIsUp() && !interrupted && !ReplayOver())
        StepHeadless();
}

void App::WatchAskedReplay() {
    watchedReplay_ = true;
    platform::Log::Notice("回放：{}", pendingWatch_.filename().string());
    if (renderer_ != nullptr) renderer_->SetWindowShown(false);
    // The menu falls silent while the replay's battle is heard, and sounds again after it.
    auto* audio = world_.GetSystem<platform::AudioSystem>();
    float level = 0.0f;
    const bool silenced = audio != nullptr && audio->mixer().GetFloat("MasterVolume", level);
    if (silenced) audio->mixer().SetFloat("MasterVolume", kSilentDecibels);
    const int code = WatchReplay(options_, pendingWatch_, dataDir_);
    if (silenced) audio->mixer().SetFloat("MasterVolume", level);
    if (renderer_ != nullptr) renderer_->SetWindowShown(true);
    if (code == 0) {
        platform::Log::Notice("回放结束，回到菜单");
    } else {
        platform::Log::Warning("回放未能播完（{}）", code);
    }
}

void App::RunReplayWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0.0;  // seconds of the replay due on the viewer's clock, not yet stepped
    // A battle of a run started in the menu: the run before it plays unseen and unheard, as fast as
    // it steps, and the progress bar spans the battle alone.
    const std::int64_t shownFrom = std::max<std::int64_t>(0, watchedBattleStart_);
    const double frames = std::max<std::int64_t>(1, replayEndFrame_ - shownFrom);
    auto* audio = world_.GetSystem<platform::AudioSystem>();
    float heardLevel = 0.0f;
    bool muted = false;
    while (!world_.quitRequested() && !TimeIsUp() && !interrupted && !ReplayOver() &&
           !overlay_->leaveAsked()) {
        PumpEvents();
        if (input_->updateCount() < shownFrom) {
            renderer_->drawEachFrame = false;
            for (int steps = 0; steps < kUnseenStepsPerPump && input_->updateCount() < shownFrom; ++steps) {
                FeedReplayPointers();
                world_.Step(FrameTime(options_.fixedDt));
                AfterFrame();
                float level = 0.0f;
                if (audio != nullptr && audio->mixer().GetFloat("MasterVolume", level)) {
                    if (level > kSilentDecibels) heardLevel = level;
                    muted = true;
                    audio->mixer().SetFloat("MasterVolume", kSilentDecibels);
                }
            }
            last = Clock::now();
            continue;
        }
        if (std::exchange(muted, false)) audio->mixer().SetFloat("MasterVolume", heardLevel);
        const auto now = Clock::now();
        const double wall = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        if (!overlay_->paused()) owed += wall * overlay_->speed();
        // Each recorded frame with its own time, as many as the viewer's clock has come to; the
        // picture is drawn once, after the last of them.
        renderer_->drawEachFrame = false;
        for (int steps = 0; steps < 64 && !overlay_->paused() && !ReplayOver() && !TimeIsUp(); ++steps) {
            const double dt = FrameTime(options_.fixedDt);
            if (owed + 1e-9 < dt) break;
            owed -= dt;
            FeedReplayPointers();
            world_.Step(dt);
            AfterFrame();
        }
        owed = std::min(owed, 0.25);
        overlay_->ShowProgress(
            static_cast<float>(static_cast<double>(input_->updateCount() - shownFrom) / frames));
        renderer_->RenderFrame();
        if (!renderer_->vsync()) std::this_thread::sleep_until(now + std::chrono::milliseconds(8));
    }
}

void App::RunWindowed() {
    if (options_.replay && overlay_ != nullptr) {
        RunReplayWindowed();
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!world_.quitRequested() && !TimeIsUp() && !interrupted && !ReplayOver()) {
        PumpEvents();
        const auto now = Clock::now();
        const double measured = std::chrono::duration<double>(now - last).count();
        const double dt = FrameTime(std::min(measured, platform::kLongestReplayFrameSeconds));
        last = now;
        // A person's frame times go into the replay: the battle replays on them, not on the clock.
        if (recorder_) recorder_->FrameTime(input_->updateCount() + 1, dt);
        world_.Step(dt);
        AfterFrame();
        if (std::exchange(watchedReplay_, false)) last = Clock::now();
        if (platform::Time::targetFrameRate > 0) {
            const auto frameEnd = now + std::chrono::duration<double>(1.0 / platform::Time::targetFrameRate);
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

// ---- Replays -------------------------------------------------------------------------------------

namespace {

// The facts a replay's header holds, as the command line would give them.
constexpr const char* kReplayRunOptions[] = {"battle", "difficulty", "seed", "layout"};

}  // namespace

bool App::ReadReplay() {
    const std::string& file = *options_.replay;
    auto read = platform::LoadInputReplay(file);
    if (!read.ok()) {
        fmt::print(stderr, "qitian: {}\n", read.Message(file));
        return false;
    }
    const platform::InputReplay& replay = *read.replay;
    const auto refuse = [&](const std::string& what) {
        fmt::print(stderr, "qitian: {}: {}\n", file, what);
        return false;
    };
    const auto version = replay.Fact("version");
    if (!version) return refuse("the replay does not say which version of the game recorded it");
    if (*version != QITIAN_VERSION)
        return refuse(
            fmt::format("a replay of qitian {}; this is qitian {}, which would not play it the same",
                        platform::Excerpt(*version), QITIAN_VERSION));
    if (!replay.Fact("seed")) return refuse("the replay has no seed");
    // Its run, checked as the command line checks one: a battle this game does not have is refused.
    std::vector<std::string> args;
    for (const char* key : kReplayRunOptions) {
        if (const auto value = replay.Fact(key)) {
            args.push_back(std::string("--") + key);
            args.emplace_back(*value);
        }
    }
    ParseOutcome run = ParseCommandLine(args);
    if (!run.options) {
        std::string why = run.err.substr(0, run.err.find('\n'));
        if (why.starts_with("qitian: ")) why.erase(0, 8);
        return refuse("its run is not one this game can make: " + why);
    }
    const auto stepBits =
        replay.Fact("fixed-dt") ? platform::ParseWholeNumber(*replay.Fact("fixed-dt")) : std::nullopt;
    const double step = stepBits ? std::bit_cast<double>(*stepBits) : 0.0;
    if (!(step >= kShortestFixedDt && step <= kLongestFixedDt))
        return refuse("the replay has no frame time (fixed-dt) this game can step");
    if (const auto start = replay.Fact(kBattleStartFact)) {
        const auto frame = platform::ParseWholeNumber(*start);
        const auto battle = replay.Fact(kWatchedBattleFact);
        const auto difficulty = replay.Fact(kWatchedDifficultyFact);
        if (!frame || *frame > static_cast<std::uint64_t>(replay.endFrame) || !battle || !difficulty)
            return refuse("the replay does not say where its battle began");
        const ParseOutcome watched =
            ParseCommandLine({"--battle", std::string(*battle), "--difficulty", std::string(*difficulty)});
        if (!watched.options) return refuse("its battle is not one this game has");
        watchedBattleStart_ = static_cast<std::int64_t>(*frame);
        watchedBattle_ = *watched.options->battle;
        watchedDifficulty_ = watched.options->difficulty.value_or("xingzhe");
    }
    if (const auto settings = replay.Fact(kSettingsFact)) {
        replaySettings_ = SettingsFromFact(*settings);
        if (!replaySettings_) return refuse("the replay's settings are damaged");
    }
    options_.battle = run.options->battle;
    options_.difficulty = run.options->difficulty;
    options_.seed = run.options->seed;
    if (run.options->layout) options_.layout = run.options->layout;
    options_.fixedDt = step;
    if (const auto set = replay.Fact("ball-set")) replayBallSet_ = std::string(*set);
    replayFrameTimes_ = replay.frameTimes;
    replayPointers_ = replay.pointers;
    replayEndFrame_ = replay.endFrame;
    pendingReplay_ = std::move(*read.replay);
    platform::Log::Info("replay: {} frames from {}", replayEndFrame_, file);
    return true;
}

void App::StartKeptRecording(std::uint64_t seed) {
    const std::filesystem::path folder = ReplaysFolder(dataDir_);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file =
        (folder / NewReplayName(*options_.battle, options_.difficulty.value_or("xingzhe"))).string();
    // Without a replay the battle is still fought and written into the history.
    recordingKept_ = StartRecording(seed, file);
}

void App::StartSessionRecording(std::uint64_t seed) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // Without it the battles are still fought and written into the history, with no replay.
    recordingIsSession_ = StartRecording(seed, SessionRecordingFile(dataDir_).string());
}

bool App::StartRecording(std::uint64_t seed, const std::string& file) {
    std::vector<std::pair<std::string, std::string>> facts = {{"version", QITIAN_VERSION},
                                                              {"seed", std::to_string(seed)}};
    if (options_.battle) {
        facts.emplace_back("battle", *options_.battle);
        facts.emplace_back("difficulty", options_.difficulty.value_or("xingzhe"));
        // The set the battle will draw its balls from (read as the battle's start reads it).
        ChosenBallPrefab::Asset().GetBallPrefab();
        facts.emplace_back("ball-set", ChosenBallPrefab::Asset().currentPrefabName);
    }
    facts.emplace_back("fixed-dt", std::to_string(std::bit_cast<std::uint64_t>(options_.fixedDt)));
    if (options_.layout) facts.emplace_back("layout", *options_.layout);
    facts.emplace_back(kSettingsFact, SettingsFactValue(platform::SettingsStore::Instance().Text()));
    recorder_ = std::make_unique<platform::InputRecorder>();
    std::string error;
    if (!recorder_->Open(file, facts, error)) {
        fmt::print(stderr, "qitian: --record {}\n", error);
        recorder_.reset();
        return false;
    }
    recordingFile_ = file;
    input_->Record(recorder_.get());
    platform::PointerInput::Listen(&App::RecordPointer, this);
    return true;
}

bool App::FinishRecording() {
    if (!recorder_) return true;
    input_->Record(nullptr);
    platform::PointerInput::Listen(nullptr, nullptr);
    const bool written = recorder_->Finish(input_->updateCount());
    recorder_.reset();
    if (std::exchange(recordingIsSession_, false)) {
        // The working recording: its battles' replays are kept already.
        std::error_code ec;
        std::filesystem::remove(recordingFile_, ec);
        return true;
    }
    if (!written) {
        platform::Log::Warning("--record: cannot write {}", recordingFile_);
        return false;
    }
    platform::Log::Info("replay written to {}", recordingFile_);
    // The kept replays: the newest and the best, now that this one is among them.
    if (recordingKept_) PruneReplays(dataDir_, ReadHistory(dataDir_));
    return true;
}

void App::RecordPointer(void* app, platform::PointerInput::Change change, int pointerId, platform::Vec2 at,
                        platform::PointerButton button) {
    auto& self = *static_cast<App*>(app);
    if (!self.recorder_ || self.input_ == nullptr) return;
    // Every pointer change reaches the UI between two frames: it is the next frame's.
    const char changes[] = {'d', 'm', 'u'};
    self.recorder_->Pointer({self.input_->updateCount() + 1, changes[static_cast<int>(change)], pointerId,
                             at.x, at.y, static_cast<int>(button)});
}

void App::FeedReplayPointers() {
    const std::int64_t next = input_->updateCount() + 1;
    while (nextReplayPointer_ < replayPointers_.size() && replayPointers_[nextReplayPointer_].frame <= next) {
        const platform::ReplayPointer& p = replayPointers_[nextReplayPointer_++];
        const auto button = static_cast<platform::PointerButton>(p.button);
        if (p.change == 'd') {
            platform::PointerInput::PointerDown(p.pointer, {p.x, p.y}, button);
        } else if (p.change == 'u') {
            platform::PointerInput::PointerUp(p.pointer, {p.x, p.y}, button);
        } else {
            platform::PointerInput::PointerMove(p.pointer, {p.x, p.y});
        }
    }
}

bool App::ReplayOver() const {
    return replayEndFrame_ >= 0 && input_ != nullptr && input_->updateCount() >= replayEndFrame_;
}

double App::FrameTime(double measured) const {
    if (!options_.replay) return measured;
    const std::int64_t next = input_ != nullptr ? input_->updateCount() : 0;
    if (next < static_cast<std::int64_t>(replayFrameTimes_.size()))
        return replayFrameTimes_[static_cast<std::size_t>(next)];
    return options_.fixedDt;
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
    if (historyKeeper_ != nullptr) historyKeeper_->Flush();
    const bool recordingFailed = !FinishRecording();
    // A replay that could not be followed played something else: its summary is no answer.
    const bool replayFailed = !input_->replayError().empty();
    if (replayFailed) fmt::print(stderr, "qitian: {}: {}\n", *options_.replay, input_->replayError());
    bool summaryFailed = false;
    if (options_.summary && !replayFailed) {
        if (referee_ != nullptr) {
            summaryFailed = !referee_->WriteSummary(*options_.summary);
        } else {
            platform::Log::Warning("--summary: no battle ran, nothing to write");
        }
    }
    // Without --screenshot-at (or when the run ended first), the last frame is the one saved.
    if (options_.screenshot && !screenshotTaken_ && renderer_ != nullptr) TakeScreenshot();
    if (renderer_ != nullptr) RememberWindow(*renderer_);
    world_.DestroyEverything();
    if (!options_.replay) platform::SettingsStore::Instance().Save();
    if (replayFailed) return 2;
    return screenshotFailed_ || summaryFailed || recordingFailed ? 1 : 0;
}

}  // namespace app
