#pragma once
// One run of the game: the World with its platform systems, the content's scenes, and the loop that
// drives frames — a fixed frame time without a window, the clock between frames with one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptedMouse.h"
#include "app/SessionReplay.h"
#include "platform/core/World.h"
#include "platform/input/InputReplay.h"

#include "platform/ui/PointerInput.h"

class BattleReferee;
class GameSceneEvent;
class HistoryKeeper;

namespace platform {
class RenderSystem;
class InputSystem;
}  // namespace platform

namespace app {

class App {
  public:
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs until quit, the end of --max-seconds, or an error; answers the process exit code.
    int Run();

    platform::World& world() { return world_; }

    // A run driven frame by frame from outside (the in-process scenario tests): Start() sets up what
    // Run() does before its loop; each StepHeadless() is one headless frame of that loop.
    bool Start() { return StartPlatform(); }
    void StepHeadless();

  private:
    bool StartPlatform();
    bool AddSystems();
    void ReadEnglishWithoutAChineseFont();
    void StartBattle();
    // Whether the run goes straight to the practice court (--scene training).
    void AfterFrame();
    void PumpEvents();
    void OnFrameSize(platform::Vec2 pixels);
    void TakeScreenshot();
    void RunHeadless();
    void RunWindowed();
    // A replay watched in a window: paced by the overlay's speed, held while it is paused.
    void RunReplayWindowed();
    // 回放 asked in the menu: the replay plays in a run of its own while this one waits.
    void WatchAskedReplay();
    bool TimeIsUp() const;
    // --replay and --record.
    bool ReadReplay();
    bool StartRecording(std::uint64_t seed, const std::string& file);
    // A battle that records no replay of its own is recorded into the replays folder.
    void StartKeptRecording(std::uint64_t seed);
    // A run that starts in the menu records itself; its battles keep replays of it.
    void StartSessionRecording(std::uint64_t seed);
    void MakeReferee(const std::string& boss, const std::string& difficulty, std::uint64_t seed);
    bool ReplayOver() const;
    // A replay's UI pointer changes due before the next frame, handed to the UI.
    void FeedReplayPointers();
    static void RecordPointer(void* app, platform::PointerInput::Change change, int pointerId,
                              platform::Vec2 at, platform::PointerButton button);
    double FrameTime(double measured) const;
    bool FinishRecording();

    Options options_;
    platform::World world_;
    platform::RenderSystem* renderer_ = nullptr;
    platform::InputSystem* input_ = nullptr;
    BattleReferee* referee_ = nullptr;
    platform::PointerInput pointers_;
    ScriptedMouse scriptedMouse_;  // headless runs that replay nothing
    bool screenshotTaken_ = false;
    bool battleRequested_ = false;
    // The scene of --scene, once known to be built; requested once the loader is up.
    GameSceneEvent* sceneToOpen_ = nullptr;
    bool sceneRequested_ = false;
    bool screenshotFailed_ = false;
    bool fullscreenSeen_ = false;  // the window's fullscreen state last remembered

    std::optional<platform::InputReplay> pendingReplay_;  // read at start, handed to the input system
    std::vector<double> replayFrameTimes_;
    std::vector<platform::ReplayPointer> replayPointers_;
    std::size_t nextReplayPointer_ = 0;
    std::int64_t replayEndFrame_ = -1;
    std::optional<std::string> replayBallSet_;
    std::unique_ptr<platform::InputRecorder> recorder_;
    std::string recordingFile_;
    bool recordingKept_ = false;       // the recording goes into the replays folder
    bool recordingIsSession_ = false;  // the working recording of a run started in the menu
    SessionReplayCutter sessionCutter_;
    // Watching a battle of such a run: where it began, its names, and the settings it started with.
    std::int64_t watchedBattleStart_ = -1;
    std::string watchedBattle_, watchedDifficulty_;
    std::optional<std::string> replaySettings_;
    std::filesystem::path dataDir_;
    HistoryKeeper* historyKeeper_ = nullptr;
    class ReplayOverlay* overlay_ = nullptr;
    std::filesystem::path pendingWatch_;
    bool watchedReplay_ = false;  // this frame waited for a watched replay: its clock starts again
};

// Mappings for unusual pads, in SDL's controller-database format, that a player may put beside the
// settings: read when the game starts, if the file is there. A file SDL cannot read is reported
// and the pads go on with SDL's own database.
inline constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";
void AddControllerMappings(const std::filesystem::path& dataDir);

// --check-assets: loads every animation file and reports the first error of each; 0 when all are sound.
int CheckAssets(const Options& options);

// --sheet CHARACTER FILE.png: every state of the character's animations on one picture.
int RenderSheet(const Options& options);

// --render-sounds DIR: writes every clip of the game as a WAV file.
int RenderSoundFiles(const Options& options);

// Where the game's data files are: --assets, else as FindAssetsDirFor finds them from this executable.
std::filesystem::path FindAssetsDir(const Options& options);

// The first folder that exists of: `exe`'s folder/assets (a build, or a copy carried as one folder),
// <prefix>/share/qitian/assets for <prefix>/bin/qitian (installed, wherever the prefix was moved),
// and `sourceAssets` — only for an executable inside `buildDir`, the tree it was built in. None
// existing: the installed location, so that the error names where the files belong.
std::filesystem::path FindAssetsDirFor(const std::filesystem::path& exe,
                                       const std::filesystem::path& buildDir,
                                       const std::filesystem::path& sourceAssets);

}  // namespace app
