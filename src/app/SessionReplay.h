#pragma once
// Replays of battles started from the menu. A run that starts in the menu records itself from its
// first frame into a working file in the data folder (outside the replays folder, which 清除记录
// empties while the run goes on); when one of its battles goes into the
// history, the recording up to that frame is kept under the entry's replay name, with the frame
// where the battle began. Watching it plays the run again from its start (the menu unseen and
// unheard) and shows the battle from that frame: every clock, every random draw and every
// physics body comes out as it did, because everything before the battle happened again too.
//
// The working file goes at the end of the run. A recording grown past what a replay may hold
// (kLargestReplay) is stopped with a warning: the battles after that get history entries without
// a replay.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

class HistoryKeeper;
class TimeManager;

namespace platform {
class InputRecorder;
}

namespace app {

// The facts a kept battle replay adds to the recording of its run.
inline constexpr std::string_view kBattleStartFact = "battle-start";
inline constexpr std::string_view kWatchedBattleFact = "watched-battle";
inline constexpr std::string_view kWatchedDifficultyFact = "watched-difficulty";
// The settings the recorded run started with, which say what its raw input meant (bindings,
// control layout, UI and touch sizes, the menu's own state): the settings file's text, as hex.
inline constexpr std::string_view kSettingsFact = "settings";

std::string SettingsFactValue(std::string_view settingsText);
// Nothing for a value that is not an even run of hex digits.
std::optional<std::string> SettingsFromFact(std::string_view value);

// The working file of this process's run in `dataDir`.
std::filesystem::path SessionRecordingFile(const std::filesystem::path& dataDir);

class SessionReplayCutter {
  public:
    // Called after each frame of the recorded run (frame = the input system's update count).
    // False once the recording has grown too large to keep: the app stops it.
    bool AfterFrame(HistoryKeeper& keeper, platform::InputRecorder& recorder,
                    const std::filesystem::path& recordingFile, std::int64_t frame,
                    const std::filesystem::path& dataDir);

  private:
    void NoteBattleStart(HistoryKeeper& keeper, std::int64_t frame);
    bool Keep(platform::InputRecorder& recorder, const std::filesystem::path& recordingFile,
              std::int64_t frame, const std::filesystem::path& dataDir);

    platform::Ref<TimeManager> timer_;
    bool timerRan_ = false, timerStopped_ = false;
    // The battle on (or last begun): where it began, its names, and the replay name given to the
    // history keeper for it.
    std::int64_t start_ = -1;
    std::string battle_, difficulty_, name_;
    // The name the keeper has taken into an entry not yet written, with that battle's facts.
    std::string takenName_, takenBattle_, takenDifficulty_;
    std::int64_t takenStart_ = -1;
    int written_ = 0;
};

}  // namespace app
