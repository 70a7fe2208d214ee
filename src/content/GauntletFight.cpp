/*
 * Chains separate battle scenes into one run through the shared GauntletRun. Starting a run, or
 * winning a fight that is not the last, selects the next boss's difficulty table and requests its
 * scene. The flow in that scene puts back the carried health and drinks, shifts the timer when the
 * countdown ends, and reports the win or loss. Those reports and the move to the next fight count
 * only while the run is active. The splits boards read the stored result when they are enabled, so
 * the result must be written before an end panel is shown.
 */
#include "content/GauntletFight.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "content/BattleHud.h"
#include "content/Battles.h"
#include "content/HudStyle.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/TimeManager.h"
#include "presentation/PlayerStatBar.h"
#include "shell/Channels.h"
#include "shell/CombatRecord.h"
#include "shell/EventChannels.h"
#include "shell/GauntletRun.h"
#include "shell/Teleport.h"
#include "shell/text/ShownNames.h"
#include "ui/PrepareToFight.h"

namespace content {
namespace {

using platform::Object;
using namespace hud;

// What the player reads of a run.
constexpr TextId kFightNames[3] = {TextId::GauntletFight1, TextId::GauntletFight2, TextId::GauntletFight3};
constexpr TextId kNextFightLine = TextId::GauntletNextFight;
constexpr TextId kBoardTitle = TextId::NameGauntlet;
constexpr const char* kNotReached = "——";
constexpr TextId kLostMark = TextId::GauntletLostMark;
constexpr TextId kRunTimeLabel = TextId::GauntletRunTime;
constexpr TextId kReachedLine = TextId::GauntletReached;
constexpr TextId kAllWonLine = TextId::GauntletAllWon;
constexpr TextId kNewBestLine = TextId::NewRecord;

// The run's splits beside an end panel, read each time the panel is shown.
class GauntletSplitsBoard : public platform::Component {
  public:
    platform::Ref<platform::Text> rows[3];
    platform::Ref<platform::Text> total, reached;

  protected:
    // Every text is rebuilt from the run's result on each activation, so no one has to push values
    // here. The null checks let it run before BuildSplitsBoard has set the refs.
    void OnEnable() override {
        const GauntletResult& run = GauntletRun::Get().result();
        for (int i = 0; i < 3; ++i) {
            platform::Text* row = rows[i].Get();
            if (row == nullptr) continue;
            const Boss boss = run.order[static_cast<std::size_t>(i)];
            std::string time = kNotReached;
            // Rows below reached() have an entry in the list of fights. With reached() at 2, rows
            // 0 and 1 show their times and row 2 keeps the dashes beside its boss's name.
            if (i < run.reached()) {
                const GauntletFight& fight = run.fights[static_cast<std::size_t>(i)];
                time = TimeManager::DisplayFormattedTime(fight.split);
                // A lost fight still has a split, so it keeps its time and gets the mark in front
                // of it.
                if (!fight.won) time = Tr(kLostMark) + " " + time;
            }
            row->text = fmt::format("{}  {}  {}", Tr(kFightNames[i]), ShownBossName(boss), time);
        }
        if (platform::Text* t = total.Get())
            t->text = fmt::format("{}  {}", Tr(kRunTimeLabel), TimeManager::DisplayFormattedTime(run.total));
        if (platform::Text* t = reached.Get()) {
            if (run.victory) {
                t->text = run.newRecord ? fmt::format("{} · {}", Tr(kAllWonLine), Tr(kNewBestLine))
                                        : Tr(kAllWonLine);
            } else if (run.reached() > 0) {
                // reached() counts from one and the names from zero: a defeat in the second fight
                // gives 2 and picks kFightNames[1]. The test for more than zero also keeps back()
                // off an empty list. The pattern comes from the text table at run time, so each
                // translation may use no more than these two arguments.
                t->text = fmt::format(fmt::runtime(Tr(kReachedLine)), Tr(kFightNames[run.reached() - 1]),
                                      ShownBossName(run.fights.back().boss));
            }
        }
    }
};

// The board: beside the end panel (a child of it, so it fades in with it).
void BuildSplitsBoard(Object& endPanel) {
    Object& board = Box(endPanel, "GauntletSplits", {1.0f, 0.5f}, {440, 400}, {240, 0});
    Paint(board, kPanel, platform::ImageShape::Rectangle, true);
    GoldEdge(board);
    Write(Box(board, "title", {0.5f, 0.0f}, {400, 70}, {0, 50}), kBoardTitle, 52.0f, kGoldBright);
    auto& splits = board.AddComponent<GauntletSplitsBoard>();
    for (int i = 0; i < 3; ++i) {
        // The rows land at 115, 170 and 225, which leaves 57 units down to the rule at 282; a
        // fourth row at 280 would run into it.
        Object& row = Box(board, std::string("fight") + std::to_string(i), {0.5f, 0.0f}, {400, 50},
                          {0, 115.0f + 55.0f * static_cast<float>(i)});
        splits.rows[i] = &Write(row, "", kSmallText, kCream);
        splits.rows[i]->shrinkToFit = true;
    }
    Paint(Box(board, "rule", {0.5f, 0.0f}, {380, 2}, {0, 282}), kGold);
    splits.total = &Write(Box(board, "total", {0.5f, 0.0f}, {400, 56}, {0, 318}), "", 36.0f, kGoldBright);
    splits.reached =
        &Write(Box(board, "reached", {0.5f, 0.0f}, {400, 46}, {0, 366}), "", kSmallText, kCreamDim);
    splits.total->shrinkToFit = true;
    splits.reached->shrinkToFit = true;
}

// The next boss's name between two fights, over the arena.
Object& BuildTransition(Object& canvas, GauntletFightFlow& flow) {
    // Needs the flow to exist already, because the two text refs are stored in it here, while the
    // caller keeps the returned root.
    Object& dim = Fill(canvas, "GauntletTransition");
    Paint(dim, platform::Color::Hex(0x000000, 0.55f));
    Object& plate = Panel(dim, "plate", {0.5f, 0.5f}, {900, 300});
    flow.transitionFight =
        &Write(Box(plate, "fight", {0.5f, 0.0f}, {860, 70}, {0, 70}), "", 48.0f, kGoldBright);
    flow.transitionBoss = &Write(Box(plate, "boss", {0.5f, 0.0f}, {860, 120}, {0, 180}), "", 96.0f, kCream);
    flow.transitionBoss->shrinkToFit = true;
    // Stays hidden until OnToNextFight has filled both texts and switches it on.
    dim.SetActive(false);
    return dim;
}

// Folds an unknown boss and a battle that cannot be fought into one null, so callers have a single
// case to test.
const BattleDefinition* BattleOf(Boss boss) {
    const BattleDefinition* battle = FindBattle(boss);
    return battle != nullptr && battle->Fightable() ? battle : nullptr;
}

}  // namespace

// Works on the run's current position and does not move it: Begin has set it to the first fight,
// FightWon to the next.
void GoToGauntletFight() {
    GauntletRun& run = GauntletRun::Get();
    const BattleDefinition* battle = BattleOf(run.CurrentBoss());
    if (battle == nullptr) {
        platform::Log::Warning("连战: {} has no battle to fight; the run ends here",
                               BossDisplayName(run.CurrentBoss()));
        // No scene is requested in this case, so an active run would be left waiting for a fight
        // that never loads.
        run.Abandon();
        return;
    }
    // Selected before the scene is requested, since a boss's difficulty applier can read its table
    // as soon as the boss is created.
    battle->difficulty.select(run.difficulty());
    platform::Log::Info("连战 fight {} of 3: {}", run.fightIndex() + 1, battle->displayName);
    channels::loadRequest.Get().RaiseLoadRequestEvent(&BattleSceneDescriptor(*battle), true);
}

void BeginGauntlet(Difficulty difficulty) {
    GauntletRun& run = GauntletRun::Get();
    run.Begin(LoadGauntletOrder(platform::SettingsStore::Instance()), difficulty);
    // Filled before the first fight is requested, and with the run's name instead of the boss's,
    // since the record stands for the whole run.
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    record.boss_name = kGauntletDisplayName;
    record.difficulty = DifficultyDisplayName(difficulty);
    GoToGauntletFight();
}

void GauntletFightFlow::OnFirstFrame() {
    // After the new-game channel filled the fighter and the HUD's first frame filled the gourd: what
    // the fighter brings from the fights before.
    const GauntletRun& run = GauntletRun::Get();
    // Health and drinks are restored independently, and an empty carried value leaves the
    // fighter's fresh amount as it is.
    if (Data* data = player.Get(); data != nullptr && run.carriedHealth()) {
        // Clamped to this fighter's own range: 120 carried into a maximum of 100 becomes 100.
        data->currentHealth = std::clamp(*run.carriedHealth(), 0.0f, data->maxHealth);
        // Writing the field alone tells no one; the event brings the listeners up to date.
        data->OnHealthChange.Invoke(*data);
    }
    if (PlayerStatBar* bar = statBar.Get(); bar != nullptr && run.carriedDrinks()) {
        bar->currentDrinkCount = std::clamp(*run.carriedDrinks(), 0, bar->maxDrinkCount);
        // The fill is a share of the full gourd: 3 drinks of 4 give 0.75. Without the casts the
        // integer division would give 0 for anything short of full, and a maximum of zero yields 0
        // instead of a division by zero. The bar's target and the image below get the same value
        // so that they agree.
        bar->drinkChangeTargetAmount = bar->maxDrinkCount > 0 ? static_cast<float>(bar->currentDrinkCount) /
                                                                    static_cast<float>(bar->maxDrinkCount)
                                                              : 0.0f;
        if (platform::Image* gauge = bar->drinkVolume.Get())
            gauge->SetFillAmount(bar->drinkChangeTargetAmount);
        // Written both ways, true at zero drinks and false otherwise, so the character agrees with
        // the gourd just set.
        if (Character* c = character.Get()) c->isDrinkEmpty = bar->currentDrinkCount == 0;
    }
}

int GauntletFightFlow::Drinks() const {
    const PlayerStatBar* bar = statBar.Get();
    return bar != nullptr ? bar->currentDrinkCount : 0;
}

// The timer's final time already contains the earlier fights, because FightBegins moved its start
// back; adding clockBefore() here would count them twice. Read it once the timer has stopped.
// Without a timer the clock stays where the last fight left it.
float GauntletFightFlow::RunClock() const {
    const TimeManager* t = timer.Get();
    return t != nullptr ? t->_finalTime : GauntletRun::Get().clockBefore();
}

// Needs the timer's start to be set already, or a later start would wipe out the shift. With a
// start of 200 and 90 seconds used before, the start becomes 110, so ten seconds into the fight
// the timer reads 210 - 110 = 100.
void GauntletFightFlow::FightBegins() {
    GauntletRun& run = GauntletRun::Get();
    if (!run.active()) return;
    // The run's clock goes on where the last fight stopped it: the HUD shows the run's time.
    if (TimeManager* t = timer.Get()) t->_timerStart -= run.clockBefore();
    const Data* data = player.Get();
    run.FightStarted(data != nullptr ? data->currentHealth : 0.0f, Drinks());
    platform::Log::Info("连战 fight {} of 3 begins: {}", run.fightIndex() + 1,
                        BossDisplayName(run.CurrentBoss()));
}

void GauntletFightFlow::Won() {
    GauntletRun& run = GauntletRun::Get();
    if (!run.active()) return;
    const Data* data = player.Get();
    const PlayerStatBar* bar = statBar.Get();
    // Asked before FightWon, which moves the run on; afterwards the answer would no longer be
    // about the fight just won.
    const bool last = run.LastFight();
    run.FightWon(RunClock(), data != nullptr ? data->currentHealth : 0.0f, Drinks(),
                 bar != nullptr ? bar->maxDrinkCount : 0);
    if (last) {
        ShowRunTime();
        // The sign follows the run's verdict in both directions, so one already lit is put out
        // when the run set no record.
        if (Object* sign = newRecord.Get()) sign->SetActive(run.result().newRecord);
        return;
    }
    StartRoutine(OnToNextFight());
}

void GauntletFightFlow::Lost() {
    GauntletRun& run = GauntletRun::Get();
    if (!run.active()) return;
    // Health is given as zero outright instead of being read from the record, as the fighter has
    // fallen.
    run.FightLost(RunClock(), 0.0f, Drinks());
    ShowRunTime();
}

// Call it only after FightWon or FightLost, which write the total it hands to the timer.
void GauntletFightFlow::ShowRunTime() {
    // The timer's texts show the last frame's time; beside the splits they show the run's own.
    if (TimeManager* t = timer.Get()) t->UpdateTimer(GauntletRun::Get().result().total);
}

platform::Routine GauntletFightFlow::OnToNextFight() {
    // Both waits use real time, so a slowed game clock does not stretch them: with the defaults
    // the next scene is requested 7.5 seconds after the win.
    co_await platform::WaitRealSeconds(victorySeconds);
    const GauntletRun& run = GauntletRun::Get();
    // Left for the menu (or restarted) meanwhile: that way out stands.
    if (!run.active()) co_return;
    // FightWon has already advanced the index: after the first win it is 1 and names the second
    // fight.
    if (platform::Text* t = transitionFight.Get())
        t->text = fmt::format(fmt::runtime(Tr(kNextFightLine)), Tr(kFightNames[run.fightIndex()]));
    if (platform::Text* t = transitionBoss.Get()) t->text = ShownBossName(run.CurrentBoss());
    if (Object* o = transition.Get()) o->SetActive(true);
    co_await platform::WaitRealSeconds(transitionSeconds);
    // The second wait is another chance to leave, and without this test the next arena would be
    // requested over the player's own choice.
    if (!GauntletRun::Get().active()) co_return;
    GoToGauntletFight();
}

// The manager, the HUD and its panels and buttons are used unchecked and must exist, as must the
// teleport when the first boss has a battle. Character, player and timer may be null, since the
// flow tests them at each use.
GauntletFightFlow& WireGauntletFight(const GauntletFightParts& parts) {
    const BattleHud& hud = *parts.hud;
    auto& flow = parts.manager->AddComponent<GauntletFightFlow>();
    flow.character = parts.character;
    flow.player = parts.player;
    flow.statBar = hud.playerStatBar;
    flow.timer = parts.timer;
    flow.newRecord = hud.result.newRecord;
    flow.transition = &BuildTransition(*hud.root, flow);
    // Beside the statistics (and its 用时, the run's time), then beside the win or the lose panel.
    BuildSplitsBoard(*hud.result.panel);
    BuildSplitsBoard(*hud.winPanel.panel);
    BuildSplitsBoard(*hud.losePanel.panel);
    hud.countdown->BeginToFight.AddListener(&flow, &GauntletFightFlow::FightBegins);

    // 再战 runs the whole road again from its first fight; leaving for the menu leaves the run.
    GauntletRun& run = GauntletRun::Get();
    // Takes the first boss of the order, not the current one: a restart in the third fight has to
    // lead to the first arena.
    if (const BattleDefinition* first = BattleOf(run.order()[0])) {
        parts.teleport->sceneToGo = &BattleSceneDescriptor(*first);
        for (platform::Button* restart : {hud.pause.restart, hud.winPanel.restart, hud.losePanel.restart}) {
            // The listener requests no scene itself. It resets the run and selects the table of
            // the boss the run now stands on, while sceneToGo names the arena.
            restart->onClick.AddListener(&flow, [] {
                GauntletRun& r = GauntletRun::Get();
                r.Restart();
                if (const BattleDefinition* b = BattleOf(r.CurrentBoss()))
                    b->difficulty.select(r.difficulty());
            });
        }
    }
    // Abandon makes the run inactive, which is what stops a pending OnToNextFight after its wait.
    for (platform::Button* quit : {hud.pause.quit, hud.winPanel.quit, hud.losePanel.quit})
        quit->onClick.AddListener(&flow, [] { GauntletRun::Get().Abandon(); });
    return flow;
}

}  // namespace content
