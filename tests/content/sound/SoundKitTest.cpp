/*
 * Checks that the sound kit fills the audio components' clip fields and that a cue played on a
 * fighter ends up on the right source of the audio manager. The world runs an audio system with
 * silent output, so sources can play without a sound device. Components are created first, then
 * wired by the kit, then used; the expected clips are compared by name, by length or simply as not
 * empty.
 */
#include "content/sound/SoundKit.h"

#include "content/Battles.h"
#include "content/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/EnemyAudio.h"
#include "audio/PlayerAudio.h"
#include "audio/TigerPioneerAudio.h"
#include "audio/UIAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

using content::sound::BossSoundSet;

// The battle music of a boss, as its row of the battle table names it.
platform::AudioClip ThemeOf(Boss boss) {
    // The theme goes from battle table to library by name, so a wrong name in a boss's row shows
    // up here. The boss must have a row, as the pointer is used unchecked.
    return content::sound::BattleMusic(content::FindBattle(boss)->musicTheme);
}

class SoundKitTest : public platform::testing::WorldTest {
  protected:
    SoundKitTest() {
        world.EmplaceSystem<platform::AudioSystem>(
            platform::AudioSettings{.output = platform::AudioOutput::Silent});
    }
    // Runs once after the last test of the suite, so clips made for one test can serve the next in
    // the same process.
    static void TearDownTestSuite() { platform::Assets::Clear(); }
};

TEST_F(SoundKitTest, EveryBossGetsItsOwnTheme) {
    const platform::AudioClip a = ThemeOf(Boss::GuangZhi);
    const platform::AudioClip b = ThemeOf(Boss::TigerPioneer);
    const platform::AudioClip c = ThemeOf(Boss::DaShengCanQu);
    for (const platform::AudioClip* clip : {&a, &b, &c})
        EXPECT_GE(clip->length(), 60.0f);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == c);
}

TEST_F(SoundKitTest, TheBattleManagerPlaysTheThemeAndTheCuesReachTheirLines) {
    platform::Object& o = world.CreateObject("audio");
    // The manager and both fighters are created and wired inside one build, and the first Step
    // comes after it ends, so no frame runs with half-wired components.
    world.BeginBuild();
    AudioManager& m = content::sound::AddAudioManager(o, content::FindBattle(Boss::TigerPioneer)->musicTheme);
    PlayerAudio& player = world.CreateObject("player").AddComponent<PlayerAudio>();
    content::sound::WirePlayerAudio(player);
    TigerPioneerAudio& tiger = world.CreateObject("tiger").AddComponent<TigerPioneerAudio>();
    content::sound::WireTigerPioneerAudio(tiger);
    world.EndBuild();
    Step();

    // Another boss's theme is raised on purpose: the manager must still play the tiger's, which it
    // was given when it was added. The channel takes a pointer, so the clip needs a name that
    // lives through the call.
    platform::AudioClip theme = ThemeOf(Boss::GuangZhi);
    channels::BGM.Get().RaisedEvent(&theme);  // the line's own theme plays
    EXPECT_TRUE(m.BGMSource->isPlaying());
    EXPECT_EQ(m.BGMSource->clip.name(), "battle_theme_tiger");

    player.PlayParryAudio();
    // The fighter does not hold the manager; its cue has to travel over a channel to get here.
    // Effects and voices have separate sources, so the voice below does not replace this clip.
    EXPECT_EQ(m.PlayerFXSource->clip.name(), "staff_parry_ring");
    player.PlayHurtAudio();
    EXPECT_EQ(m.PlayerVoiceFXSource->clip.name(), "player_voice_hurt");
    tiger.PlaySwordBachuAudio();
    EXPECT_EQ(m.EnemyFXSource->clip.name(), "tiger_sword_bachu");
    tiger.PlayLineWhenPlayerDie();
    // rfind with position 0 matches at the start alone, so a result of 0 means "starts with". The
    // rest of the name is left open because the line is picked from several.
    EXPECT_EQ(m.EnemyVoiceFXSource->clip.name().rfind("tiger_line_player_down_", 0), 0u);
    EXPECT_EQ(tiger.maxNonRepeat, 1);
}

TEST_F(SoundKitTest, EveryClipFieldIsAuthored) {
    for (const BossSoundSet& boss : {content::sound::kGuangZhiSounds, content::sound::kTigerPioneerSounds,
                                     content::sound::kDaShengSounds}) {
        EnemyAudio& e = world.CreateObject("boss").AddComponent<EnemyAudio>();
        content::sound::WireEnemyAudio(e, boss);
        for (const platform::AudioClip* clip : {&e.dodge, &e.dead, &e.fashu_tttb_success, &e.fashu_dss_hit,
                                                &e.fashu_dss_continue, &e.fashu_dss_break, &e.self_die})
            EXPECT_FALSE(clip->empty());
        for (const auto* list : {&e.behit, &e.behit_voice, &e.fashu, &e.player_die}) {
            EXPECT_FALSE(list->empty());
            for (const platform::AudioClip& clip : *list)
                EXPECT_FALSE(clip.empty());
        }
        // Each boss is destroyed and a frame stepped before the next is made, so two of them do
        // not listen side by side.
        e.object().Destroy();
        Step();
    }
    // The lambda wires a fresh enemy with the stone boss's set and hands back its first hit sound,
    // which must equal the library's clip.
    const bool stone = content::sound::SoundClip("wood_on_stone_1") == [&] {
        EnemyAudio& e = world.CreateObject("dasheng").AddComponent<EnemyAudio>();
        content::sound::WireEnemyAudio(e, content::sound::kDaShengSounds);
        return e.behit[0];
    }();
    EXPECT_TRUE(stone);

    PlayerAudio& p = world.CreateObject("player").AddComponent<PlayerAudio>();
    content::sound::WirePlayerAudio(p);
    // Guards the index 1 on the next line; with fewer than two entries the test stops here.
    ASSERT_GE(p.tr_voice_attack.size(), 2u);
    EXPECT_EQ(p.tr_voice_attack[1].name(), "staff_thrust");
    for (const platform::AudioClip* clip :
         {&p.multi_attack, &p.tr_parry, &p.tr_perfect_dodge, &p.tr_appel, &p.tr_jumpup, &p.tr_jumpdown,
          &p.tr_fashu_tttb_success, &p.tr_drink, &p.tr_voice_hurt, &p.tr_voice_behit1, &p.tr_die})
        EXPECT_FALSE(clip->empty());

    TigerPioneerAudio& t = world.CreateObject("tiger").AddComponent<TigerPioneerAudio>();
    content::sound::WireTigerPioneerAudio(t);
    for (const platform::AudioClip* clip : {&t.evade1, &t.body_fall, &t.sword_bachu, &t.voice_short_hurt,
                                            &t.voice_long_attack_zhongquan_after_solidStone,
                                            &t.dialogue_mid_hurt, &t.dialogue_mock_battle_lose})
        EXPECT_FALSE(clip->empty());

    UIAudio& ui = world.CreateObject("ui").AddComponent<UIAudio>();
    content::sound::WireUIAudio(ui);
    EXPECT_EQ(ui.battle_win.name(), "battle_victory_jingle");
    EXPECT_FALSE(ui.comfirm.empty());
    EXPECT_GE(content::sound::GetReadyClip().length(), 4.0f);
    EXPECT_FALSE(content::sound::DefeatClip().empty());
}

}  // namespace
