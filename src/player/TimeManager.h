#pragma once
// The battle timer: real time from StartTimer to StopTimer, shown on the HUD while it runs, and the
// best (shortest) winning time per boss and difficulty, kept in the settings store under the keys
// of shell/BestTimeKey.h and saved the moment a new one is set. Slow motion and pause do not slow it.
//
// There is one time manager at a time: the first one created is Instance(); a later one removes
// itself on creation. Reading records and formatting times need no instance (the menu reads best
// times while no battle is loaded), but may be called through it all the same.
//
// Scene wiring: the battle start calls StartTimer, the battle end StopTimer(true) when the boss
// died and StopTimer(false) when the player did; the settings UI calls ResetRecord.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

class CombatRecord;

class TimeManager : public platform::Component {
  public:
    // The live time manager, or nullptr (also from the moment it is destroyed).
    static TimeManager* Instance() {
        return instance_ != nullptr && !instance_->IsDestroyed() ? instance_ : nullptr;
    }

    platform::Ref<platform::Text> speedText_1;  // the running battle time
    platform::Ref<platform::Text> speedText_2;  // a second copy of it
    platform::Ref<platform::Object> panel_new;  // shown for a new best time, hidden otherwise
    platform::Ref<platform::Object> anim_new;   // shown and hidden with panel_new
    float pointedBestTime = 0.0f;               // authored; nothing reads it
    bool _isTimerRunning = false;
    bool alreadySaveRecord = false;  // the record decision of this run is made
    // Real time at StartTimer. Kept in double like the clock itself, so that a game left running
    // for hours still times a battle to the millisecond.
    double _timerStart = 0.0;
    float _finalTime = 0.0f;  // real seconds of the last stopped run
    std::string _currentBoss;
    std::string _currentDifficulty;
    CombatRecord* combatRecord = nullptr;

    void StartTimer();
    void StopTimer(bool isEnemyDie);
    void UpdateTimer(float time);
    void SaveRecord(const std::string& boss, const std::string& difficulty, float time);
    // The time text of the stored best time, or the empty text when there is none.
    static std::string LoadBestTime(std::string_view bossName, std::string_view difficulty);
    // "mm:ss:mmm" with at least two, two and three digits (minutes are not wrapped into hours, and
    // any finite float reads exactly, however large); the empty text for +infinity (no record) and
    // for anything else that is no time (NaN, below zero).
    static std::string DisplayFormattedTime(float timeInSeconds);
    // Deletes every key of the settings store (all best times, and with them the master volume and
    // the chosen ball set), then saves it.
    void ResetRecord();
    void DonotDisplayTime();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    static void SetText(const platform::Ref<platform::Text>& text, const std::string& value);
    static void SetShown(const platform::Ref<platform::Object>& object, bool shown);

    static inline TimeManager* instance_ = nullptr;  // cleared in OnDestroy
};
