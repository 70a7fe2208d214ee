#include "app/AutoPlayer.h"

#include <cmath>
#include <string_view>

#include "bosses/DaShengCanQu.h"
#include "enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "player/Data.h"
#include "queue/Spawner.h"
#include "shell/PlayerBindings.h"

namespace {

// The keys the bot presses, by the action each drives: the keys the player has bound to them, so
// that the bot plays on whatever the settings hold.
struct BotKey {
    std::string_view action;
    std::string_view part;
};
constexpr BotKey kKeys[] = {
    {"Move", "left"}, {"Move", "right"}, {"Evade", {}}, {"Flower", {}}, {"NormalAttack", {}}, {"Drink", {}},
    {"Fashu1", {}},   {"Fashu2", {}},    {"One", {}},   {"Two", {}},    {"Three", {}},        {"Four", {}},
    {"Five", {}},     {"Six", {}},       {"Seven", {}}, {"Eight", {}},  {"Nine", {}},         {"Ten", {}}};

// The Tiger Vanguard's blows, each begun with a held wind-up and a glint; the heavy ones are his
// smashes, big cuts, stomp and long straight punch.
struct TigerBlow {
    std::string_view state;
    bool heavy;
};
constexpr TigerBlow kTigerBlows[] = {
    {"shuangquanxiaza", true}, {"fushenchongci", false},
    {"zhongquanxiaza", true},  {"xuanfengtui", false},
    {"yougouquan", false},     {"zuogouquan", false},
    {"badaozhan", true},       {"duanyezhan", true},
    {"shanggouquan", false},   {"huxiao", false},
    {"zhiquan", true},         {"zhiquan2", false},
    {"liediquan", true},       {"youxiagouzhua", false},
    {"zuoxiagouzhua", false},  {"zhongcai", true},
    {"tieshankao", false},     {"zhuanshenti", false},
    {"xiapizhan", false},      {"shangliaozhan", false},
    {"hengsaozhan", false},    {"zhuanshenshangliaozhan", true},
    {"shangliaozhan2", false}, {"xiapizhan2", false},
};

const TigerBlow* FindTigerBlow(std::string_view state) {
    for (const TigerBlow& blow : kTigerBlows) {
        if (blow.state == state) return &blow;
    }
    return nullptr;
}

// DaSheng's blows: the fighter's own techniques and the tr2_ set, each held in its wind-up until
// about half its clip, so it is answered later in the wind-up than the other bosses' blows. Its
// taunt and its returns to the stance are no blows; the heavy ones are its smashes, the long jab
// and the big slashes.
struct DaShengBlow {
    std::string_view state;
    bool heavy;
};
constexpr DaShengBlow kDaShengBlows[] = {
    {"slash", false},         {"heavyAttack2", true}, {"heavyAttack3", true}, {"standGuard1", false},
    {"slash-guard-1", false}, {"standGuard2", true},  {"stand", true},        {"jab", true},
    {"tr2_sweep_1", true},    {"tr2_slash_1", true},  {"tr2_slash_5", true},  {"tr2_distanceatk_1", true},
};
constexpr float kDaShengAnswerFrom = 0.3f;

bool IsDaShengBlow(std::string_view state, bool* heavy) {
    for (const DaShengBlow& blow : kDaShengBlows) {
        if (blow.state == state) {
            *heavy = blow.heavy;
            return true;
        }
    }
    *heavy = false;
    const bool tr2 = state.substr(0, 4) == "tr2_";
    return tr2 && state.substr(0, 12) != "tr2_provoke_" && state.substr(0, 15) != "tr2_backtoidle_";
}

// The sparring adept's staff blows and guard techniques: the slash (with super armour) and the two
// four-ball blows are the heavy ones.
struct AdeptBlow {
    std::string_view state;
    bool heavy;
};
constexpr AdeptBlow kAdeptBlows[] = {
    {"slash", true},        {"stand", false},       {"jab", false},         {"normalSlash", false},
    {"heavyAttack2", true}, {"heavyAttack3", true}, {"slashGuard1", false}, {"standGuard1", false},
    {"slashGuard2", false}, {"standGuard2", false}, {"jabGuard2", false},
};

const AdeptBlow* FindAdeptBlow(std::string_view state) {
    for (const AdeptBlow& blow : kAdeptBlows) {
        if (blow.state == state) return &blow;
    }
    return nullptr;
}

using Repertoire = AutoPlayer::Repertoire;

// The boss moves a person learns to read: each begins with a held wind-up.
bool IsTelegraphedBlow(Repertoire repertoire, std::string_view state) {
    bool heavy = false;
    switch (repertoire) {
        case Repertoire::DaSheng:
            return IsDaShengBlow(state, &heavy);
        case Repertoire::Adept:
            return FindAdeptBlow(state) != nullptr;
        case Repertoire::Boss:
            break;
    }
    for (std::string_view prefix :
         {"lightAtk", "heavyAtk", "dashAtk", "distanceAtk", "downAtk", "rotateAtk"}) {
        if (state.substr(0, prefix.size()) == prefix) return true;
    }
    return FindTigerBlow(state) != nullptr;
}

// A wind-up worth the immobilize: GuangZhi's heavy attack, the Tiger Vanguard's and DaSheng's
// heavy blows, the adept's armoured slash and four-ball blows.
bool IsHeavyWindUp(Repertoire repertoire, std::string_view state) {
    bool heavy = false;
    switch (repertoire) {
        case Repertoire::DaSheng:
            return IsDaShengBlow(state, &heavy) && heavy;
        case Repertoire::Adept: {
            const AdeptBlow* adept = FindAdeptBlow(state);
            return adept != nullptr && adept->heavy;
        }
        case Repertoire::Boss:
            break;
    }
    if (state.substr(0, 5) == "heavy") return true;
    const TigerBlow* blow = FindTigerBlow(state);
    return blow != nullptr && blow->heavy;
}

// Where in the wind-up the bot starts to answer: DaSheng's wind-ups are long.
float AnswerFrom(Repertoire repertoire) {
    return repertoire == Repertoire::DaSheng ? kDaShengAnswerFrom : 0.15f;
}

}  // namespace

void AutoPlayer::OnCreate() {
    dice_.Seed(platform::Random::seed() ^ 0xa076'1d64'78bd'642full);
    input_ = platform::InputSystem::Current();
    if (input_ == nullptr) {
        platform::Log::Warning("autoplay: no input system; the bot sits still");
        return;
    }
    for (int k = 0; k < kKeyCount; ++k) {
        std::string error;
        const std::string path =
            BoundPath(FindRebindRow(kKeys[k].action, kKeys[k].part), BindingDevice::Keyboard);
        keys_[k] = platform::ResolveSingleControl(path, error);
        if (!error.empty()) platform::Log::Warning("autoplay: {}: {}", path, error);
    }
    platform::Log::Info("autoplay: the bot plays the fighter");
}

void AutoPlayer::OnDisable() {
    ReleaseAll();
}

bool AutoPlayer::FindFighters() {
    if (!player_) {
        if (platform::Object* p = world().FindWithTag("Player")) {
            player_ = p;
            playerData_ = p->GetComponent<Data>();
        }
    }
    if (!boss_) {
        if (platform::Object* b = world().FindWithTag("Enemy")) {
            boss_ = b;
            bossData_ = b->GetComponent<Data>();
            repertoire_ = b->GetComponent<DaShengCanQu>() != nullptr ? Repertoire::DaSheng
                          : b->GetComponent<Enemy>() != nullptr      ? Repertoire::Adept
                                                                     : Repertoire::Boss;
        }
    }
    if (!queue_) {
        // The row the slot keys ask: the one on screen.
        for (const char* name : {"SkillQueueTouch", "SkillQueue"}) {
            platform::Object* q = world().FindByName(name);
            if (q != nullptr && q->activeInHierarchy()) {
                queue_ = q->GetComponent<Spawner>();
                break;
            }
        }
    }
    return player_ && boss_ && playerData_ && bossData_;
}

void AutoPlayer::Hold(Key key, bool down) {
    if (input_ == nullptr || held_[key] == down) return;
    held_[key] = down;
    releaseAt_[key] = 0.0;
    if (down) {
        input_->Press(keys_[key]);
    } else {
        input_->Release(keys_[key]);
    }
}

void AutoPlayer::Tap(Key key, float seconds) {
    if (held_[key]) return;
    Hold(key, true);
    releaseAt_[key] = platform::Time::unscaledTime + seconds;
}

void AutoPlayer::ReleaseExpired() {
    for (int k = 0; k < kKeyCount; ++k) {
        if (held_[k] && releaseAt_[k] > 0.0 && platform::Time::unscaledTime >= releaseAt_[k])
            Hold(Key(k), false);
    }
}

void AutoPlayer::ReleaseAll() {
    for (int k = 0; k < kKeyCount; ++k)
        Hold(Key(k), false);
}

int AutoPlayer::BestSlot() const {
    if (!queue_) return 0;
    const auto& row = queue_->spawnedChildren;
    int best = 0, bestRun = 0;
    for (std::size_t i = 0; i < row.size();) {
        if (!row[i]) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < row.size() && row[j] && row[j]->tag == row[i]->tag)
            ++j;
        const int run = static_cast<int>(j - i);
        // Technique balls first; spell balls are spent once they crowd the row.
        const bool technique = row[i]->tag == "slash" || row[i]->tag == "stand" || row[i]->tag == "jab";
        const int worth = technique ? run + 1 : (row.size() >= 6 ? run : 0);
        if (worth > bestRun) {
            bestRun = worth;
            best = static_cast<int>(i) + 1;
        }
        i = j;
    }
    return best;
}

void AutoPlayer::OnFrame() {
    if (input_ == nullptr) return;
    ReleaseExpired();
    if (!FindFighters() || playerData_->currentHealth <= 0.0f || bossData_->currentHealth <= 0.0f) {
        ReleaseAll();
        return;
    }
    const double now = platform::Time::unscaledTime;
    const float dx = boss_->transform.position().x - player_->transform.position().x;
    const float distance = std::fabs(dx);

    // 1. A telegraphed blow in reach: answer it once, while its wind-up lasts.
    if (!bossAnimator_) bossAnimator_ = boss_->GetComponent<platform::Animator>();
    if (platform::Animator* anim = bossAnimator_.Get()) {
        const platform::AnimatorStateInfo state = anim->GetCurrentState(0);
        const bool windUp = IsTelegraphedBlow(repertoire_, state.name) &&
                            state.WrappedTime() > AnswerFrom(repertoire_) && state.WrappedTime() < 0.45f;
        if (windUp && distance < 75.0f && state.nameHash != answeredState_ && now - answeredAt_ > 0.5) {
            answeredState_ = state.nameHash;
            answeredAt_ = now;
            if (dice_.Value() < defenceRate) {
                if (dice_.Value() < 0.55f) {
                    Hold(dx > 0 ? kRight : kLeft, false);
                    Tap(kEvade);
                } else {
                    Tap(kFlourish, 0.5f);
                }
                return;
            }
        }
        if (!windUp && state.nameHash != answeredState_) answeredState_ = 0;
        // The immobilize on a heavy wind-up now and then.
        if (windUp && IsHeavyWindUp(repertoire_, state.name) && distance < 45.0f && now >= nextSpellAt_) {
            Tap(kSpell1);
            nextSpellAt_ = now + 12.0;
            return;
        }
    }

    // 2. Low on health and out of reach: drink.
    if (playerData_->currentHealth < playerData_->maxHealth * 0.35f && distance > 45.0f &&
        now >= nextDrinkAt_) {
        Hold(kLeft, false);
        Hold(kRight, false);
        Tap(kDrink);
        nextDrinkAt_ = now + 6.0;
        return;
    }

    // 3. Close in, then stand and strike.
    const bool approach = distance > 26.0f;
    Hold(kRight, approach && dx > 0);
    Hold(kLeft, approach && dx < 0);
    if (distance < 36.0f && now >= nextAttackAt_) {
        if (const int slot = BestSlot(); slot > 0) {
            Tap(Key(kSlot1 + slot - 1));
            nextAttackAt_ = now + 0.45;
        } else {
            Tap(kAttack);
            nextAttackAt_ = now + 0.3;
        }
    }
}
