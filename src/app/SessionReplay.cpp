/*
 * Cuts a replay file for a finished battle out of the recording of the whole session.
 * NoteBattleStart names the file when a battle begins and lends the name to the HistoryKeeper;
 * once the keeper has emptied it, AfterFrame moves it to the taken fields, and when the keeper's
 * written count changes, Keep copies the recording into the replays folder. The copy starts at the
 * recording's first frame, with facts that say where the battle begins and which one it is. Two
 * helpers also turn settings text into hex and back.
 */
#include "app/SessionReplay.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "app/HistoryKeeper.h"
#include "content/Battles.h"
#include "content/GauntletFight.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/input/InputReplay.h"
#include "player/TimeManager.h"
#include "shell/CombatRecord.h"
#include "shell/Difficulty.h"
#include "shell/GauntletRun.h"
#include "shell/ReplayShelf.h"

namespace app {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The command-line names of the battle the combat record holds.
std::string BattleNameOf(const CombatRecord& record) {
    // The gauntlet is matched by its own display name before the battle list is searched. An empty
    // result means that no replay is named for this battle.
    if (record.boss_name == kGauntletDisplayName) return std::string(content::kGauntletBattleName);
    for (const content::BattleDefinition& battle : content::Battles()) {
        if (battle.displayName == record.boss_name) return std::string(battle.name);
    }
    return {};
}

std::string DifficultyNameOf(const CombatRecord& record) {
    // A difficulty text that is not recognised falls back to xingzhe.
    switch (DifficultyFromDisplayName(record.difficulty).value_or(Difficulty::xingzhe)) {
        case Difficulty::rusheng:
            return "rusheng";
        case Difficulty::qitian:
            return "qitian";
        case Difficulty::xingzhe:
            break;
    }
    return "xingzhe";
}

}  // namespace

// Writes each byte as two hex digits, high half first, so text with spaces or line breaks becomes
// a single word: a line feed turns into 0a.
std::string SettingsFactValue(std::string_view settingsText) {
    std::string hex;
    hex.reserve(settingsText.size() * 2);
    for (const char c : settingsText) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kHexDigits[byte >> 4]);
        hex.push_back(kHexDigits[byte & 0xf]);
    }
    return hex;
}

// Undoes SettingsFactValue: 0a gives 0 * 16 + 10, a line feed. An odd length or a character that
// is no hex digit gives nullopt; an empty value gives an empty text.
std::optional<std::string> SettingsFromFact(std::string_view value) {
    if (value.size() % 2 != 0) return std::nullopt;
    std::string text;
    text.reserve(value.size() / 2);
    for (std::size_t i = 0; i < value.size(); i += 2) {
        const int high = HexValue(value[i]), low = HexValue(value[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        text.push_back(static_cast<char>(high * 16 + low));
    }
    return text;
}

std::filesystem::path SessionRecordingFile(const std::filesystem::path& dataDir) {
    // The process id keeps two games running on one data folder from writing to the same
    // recording.
    return dataDir / fmt::format(".recording-{}{}", static_cast<long>(getpid()), kReplayExtension);
}

bool SessionReplayCutter::AfterFrame(HistoryKeeper& keeper, platform::InputRecorder& recorder,
                                     const std::filesystem::path& recordingFile, std::int64_t frame,
                                     const std::filesystem::path& dataDir) {
    // The keeper takes the replay name when the battle ends, and writes the entry up to the result
    // panel's delay later (or at once, for a 连战): the replay is cut when the entry is written.
    if (!name_.empty() && keeper.replayName.empty()) {
        // The exchange empties name_ as well, so the handover is noticed once for each battle.
        takenName_ = std::exchange(name_, {});
        takenBattle_ = battle_;
        takenDifficulty_ = difficulty_;
        takenStart_ = start_;
    }
    bool fits = true;
    // This has to come before NoteBattleStart, which clears takenName_: on a rematch the keeper
    // may write the old entry in the very frame the next battle begins.
    if (keeper.written() != written_) {
        written_ = keeper.written();
        if (!takenName_.empty()) fits = Keep(recorder, recordingFile, frame, dataDir);
        takenName_.clear();
    }
    NoteBattleStart(keeper, frame);
    return fits;
}

void SessionReplayCutter::NoteBattleStart(HistoryKeeper& keeper, std::int64_t frame) {
    TimeManager* timer = TimeManager::Instance();
    bool begins = false;
    // A new timer means a new scene, and the battle counts as begun there, before its timer first
    // runs.
    if (timer != timer_.Get()) {
        timer_ = timer;
        timerRan_ = timerStopped_ = false;
        begins = timer != nullptr;
    } else if (timer != nullptr) {
        // 再战 in the same scene: the timer runs again after it stopped.
        if (timer->_isTimerRunning) {
            begins = timerStopped_;
            timerRan_ = true;
            timerStopped_ = false;
        } else if (timerRan_) {
            timerStopped_ = true;
        }
    }
    if (!begins) return;
    // The second and third fights of a 连战 are the run's: its replay began with the first.
    const GauntletRun& run = GauntletRun::Get();
    const auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    // A negative start_ means that no beginning was noted, so a later fight is then taken as the
    // start.
    if (record.boss_name == kGauntletDisplayName && run.active() && run.fightIndex() > 0 && start_ >= 0)
        return;
    start_ = frame;
    battle_ = BattleNameOf(record);
    difficulty_ = DifficultyNameOf(record);
    if (battle_.empty()) {
        name_.clear();
        return;
    }
    name_ = NewReplayName(battle_, difficulty_);
    keeper.replayName = name_;
    // An entry the keeper never wrote before this battle began is never written.
    takenName_.clear();
}

// Returns false when the recording cannot be flushed or has outgrown the limit, which concerns
// more than this battle. Trouble with this one file is logged and still gives true.
bool SessionReplayCutter::Keep(platform::InputRecorder& recorder, const std::filesystem::path& recordingFile,
                               std::int64_t frame, const std::filesystem::path& dataDir) {
    // Flushed first, because the file is read back from disk below and must hold the input up to
    // this frame.
    const long length = recorder.Flush();
    if (length < 0) {
        platform::Log::Warning("replay: cannot write {}", recordingFile.string());
        return false;
    }
    if (static_cast<std::size_t>(length) > platform::kLargestReplay) {
        platform::Log::Warning(
            "replay: this run's recording has grown past {} MB; its battles from here on keep no replay",
            platform::kLargestReplay / (1024 * 1024));
        return false;
    }
    const platform::TextFileRead recorded = platform::ReadTextFile(recordingFile, platform::kLargestReplay);
    // The facts go in right after the header line, so a recording without a line break cannot be
    // used.
    const std::size_t firstLineEnd = recorded.ok ? recorded.text.find('\n') : std::string::npos;
    if (firstLineEnd == std::string::npos) {
        platform::Log::Warning("replay: cannot read {}: {}", recordingFile.string(), recorded.error);
        return true;
    }
    std::error_code ec;
    // The error is not tested here: if the folder is missing, opening the file below fails and is
    // reported.
    std::filesystem::create_directories(ReplaysFolder(dataDir), ec);
    const std::filesystem::path file = ReplaysFolder(dataDir) / takenName_;
    // Written under another name in the same folder and renamed when complete, so the final name
    // never stands for a half-written replay.
    const std::filesystem::path partial = file.string() + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (out == nullptr) {
        platform::Log::Warning("replay: cannot write {}", partial.string());
        return true;
    }
    // The recording's own header line, this battle's facts, then everything recorded, to this frame.
    const std::string_view text = recorded.text;
    std::fwrite(text.data(), 1, firstLineEnd + 1, out);
    fmt::print(out, "{} {}\n{} {}\n{} {}\n", kBattleStartFact, takenStart_, kWatchedBattleFact, takenBattle_,
               kWatchedDifficultyFact, takenDifficulty_);
    std::fwrite(text.data() + firstLineEnd + 1, 1, text.size() - firstLineEnd - 1, out);
    fmt::print(out, "end {}\n", frame);
    const bool written = std::ferror(out) == 0;
    // Buffered data may reach the disk only on closing, so a full disk can show up here first;
    // both results are needed before the rename.
    const bool closed = std::fclose(out) == 0;
    if (written && closed) std::filesystem::rename(partial, file, ec);
    if (!written || !closed || ec) {
        std::filesystem::remove(partial, ec);
        platform::Log::Warning("replay: cannot write {}", file.string());
        return true;
    }
    platform::Log::Info("replay written to {} (the battle from frame {})", file.string(), takenStart_);
    // The keeper appended its entry before this call, so the history read here already includes
    // the battle whose replay was just written.
    PruneReplays(dataDir, ReadHistory(dataDir));
    return true;
}

}  // namespace app
