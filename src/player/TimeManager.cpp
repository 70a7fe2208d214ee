#include "player/TimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "shell/BestTimeKey.h"
#include "shell/CombatRecord.h"

using platform::Log;
using platform::SettingsStore;
using platform::Time;

namespace {
// 2^23: the first float with no fraction left, so every larger one is a whole number of seconds.
constexpr float kWholeSecondsFloat = 8388608.0f;

// "mm:ss:mmm" for a time from zero up to kWholeSecondsFloat, written into `buffer`.
std::string_view ClockDigits(float timeInSeconds, char (&buffer)[32]) {
    const auto wholeSeconds = static_cast<std::int64_t>(timeInSeconds);
    const auto minutes = wholeSeconds / 60;
    const auto seconds = wholeSeconds % 60;
    const auto milliseconds = static_cast<std::int64_t>(timeInSeconds * 1000.0f) % 1000;
    const auto written =
        fmt::format_to_n(buffer, sizeof buffer, "{:02}:{:02}:{:03}", minutes, seconds, milliseconds);
    return {buffer, std::min(written.size, sizeof buffer)};
}
}  // namespace

void TimeManager::OnCreate() {
    TimeManager* live = Instance();
    if (live != nullptr && live != this) {
        world().DestroyComponent(*this);
        return;
    }
    instance_ = this;
}

void TimeManager::OnFirstFrame() {
    if (combatRecord == nullptr) return;
    _currentBoss = combatRecord->boss_name;
    _currentDifficulty = combatRecord->difficulty;
}

void TimeManager::OnFrame() {
    if (_isTimerRunning) UpdateTimer(static_cast<float>(Time::unscaledTime - _timerStart));
}

void TimeManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void TimeManager::StartTimer() {
    _isTimerRunning = true;
    _timerStart = Time::unscaledTime;
    alreadySaveRecord = false;
}

void TimeManager::StopTimer(bool isEnemyDie) {
    _isTimerRunning = false;
    _finalTime = static_cast<float>(Time::unscaledTime - _timerStart);
    if (isEnemyDie) SaveRecord(_currentBoss, _currentDifficulty, _finalTime);
}

void TimeManager::UpdateTimer(float time) {
    // Every frame of a battle: the digits are written into the texts' own strings, which keep their
    // room from one frame to the next, rather than into a new string each time.
    if (std::isfinite(time) && time >= 0.0f && time < kWholeSecondsFloat) {
        char digits[32];
        const std::string_view text = ClockDigits(time, digits);
        for (const platform::Ref<platform::Text>* target : {&speedText_1, &speedText_2}) {
            if (platform::Text* t = target->Get(); t != nullptr && t->text != text) t->text.assign(text);
        }
        return;
    }
    const std::string text = DisplayFormattedTime(time);
    SetText(speedText_1, text);
    SetText(speedText_2, text);
}

void TimeManager::SaveRecord(const std::string& boss, const std::string& difficulty, float time) {
    if (alreadySaveRecord) return;
    SettingsStore& store = SettingsStore::Instance();
    Log::Info("{}", ReadBestTime(store, boss, difficulty));
    const bool newRecord = StoreIfBest(store, boss, difficulty, time);
    if (newRecord) {
        Log::Info("新纪录");
    } else {
        Log::Info("旧纪录");
    }
    SetShown(panel_new, newRecord);
    SetShown(anim_new, newRecord);
    alreadySaveRecord = true;
}

std::string TimeManager::LoadBestTime(std::string_view bossName, std::string_view difficulty) {
    return DisplayFormattedTime(ReadBestTime(SettingsStore::Instance(), bossName, difficulty));
}

std::string TimeManager::DisplayFormattedTime(float timeInSeconds) {
    // +infinity is "no record". Any other value that is not a time (not finite, or below zero)
    // shows as no time too, rather than as digits made from it.
    if (!std::isfinite(timeInSeconds) || timeInSeconds < 0.0f) return {};
    if (timeInSeconds < kWholeSecondsFloat) {
        char digits[32];
        return std::string(ClockDigits(timeInSeconds, digits));
    }
    // From 2^23 on a float holds whole seconds only, but up to 2^128 of them: too many for any
    // 64-bit integer, so the minutes are worked out in 128 bits, digit by digit.
    __extension__ using Seconds = unsigned __int128;
    const auto wholeSeconds = static_cast<Seconds>(timeInSeconds);
    const auto seconds = static_cast<unsigned>(wholeSeconds % 60);
    Seconds minutes = wholeSeconds / 60;
    char digits[40];
    char* first = digits + sizeof digits;
    do {
        *--first = static_cast<char>('0' + static_cast<unsigned>(minutes % 10));
        minutes /= 10;
    } while (minutes != 0);
    return fmt::format("{}:{:02}:000",
                       std::string_view(first, static_cast<std::size_t>(digits + sizeof digits - first)),
                       seconds);
}

void TimeManager::ResetRecord() {
    SettingsStore& store = SettingsStore::Instance();
    store.DeleteAll();
    store.Save();
}

void TimeManager::DonotDisplayTime() {
    SetText(speedText_1, std::string());
    SetText(speedText_2, std::string());
}

void TimeManager::SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.Get()) t->text = value;
}

void TimeManager::SetShown(const platform::Ref<platform::Object>& object, bool shown) {
    if (platform::Object* o = object.Get()) o->SetActive(shown);
}
