// The game read in English: chosen on 设置 → 画面, every text on screen turns at once without
// leaving the panel, and stays so on every page and screen of the menu; a run started with the
// English override shows the HUD and the end of the battle in English, and stores nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "LiveBattle.h"
#include "LiveMenu.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Text.h"
#include "shell/Language.h"

namespace {

using live::FindShown;
using live::LiveBattle;
using live::MousePress;

// Whether a UTF-8 text holds a Chinese character or a full-width Chinese punctuation mark.
bool HasChinese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int length = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            cp = (c & 0x07u) << 18 | (text[i + 1] & 0x3Fu) << 12 | (text[i + 2] & 0x3Fu) << 6 |
                 (text[i + 3] & 0x3Fu);
            length = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            cp = (c & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            cp = (c & 0x1Fu) << 6 | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF))
            return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

void CollectShown(platform::Object& o, std::vector<const platform::Text*>& out) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return;
    if (const auto* t = o.GetComponent<platform::Text>(); t != nullptr && t->enabled() && !t->text.empty())
        out.push_back(t);
    for (platform::Object* child : o.children())
        CollectShown(*child, out);
}

// Every shown text of every loaded scene that holds Chinese, but the name of the Chinese choice.
std::vector<std::string> ChineseOnScreen(LiveBattle& run) {
    std::vector<const platform::Text*> shown;
    for (platform::Scene* scene : run.world().LoadedScenes()) {
        for (platform::Object* root : scene->roots())
            CollectShown(*root, shown);
    }
    std::vector<std::string> chinese;
    for (const platform::Text* t : shown) {
        if (t->text == "中文") continue;
        if (HasChinese(t->text)) chinese.push_back(t->object().name + ": " + t->text);
    }
    return chinese;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += "\n  " + l;
    return all;
}

std::string TextOf(LiveBattle& run, std::string_view name, std::string_view under) {
    platform::Object* o = FindShown(run, name, under);
    if (o == nullptr) return "(none)";
    if (auto* t = o->GetComponent<platform::Text>()) return t->text;
    platform::Object* label = o->FindChild("label");
    auto* t = label != nullptr ? label->GetComponent<platform::Text>() : nullptr;
    return t != nullptr ? t->text : "(no text)";
}

TEST(HasChineseTest, TellsChineseFromEnglishAndSymbols) {
    EXPECT_TRUE(HasChinese("设置"));
    EXPECT_TRUE(HasChinese("Best 1:02「x」"));
    EXPECT_TRUE(HasChinese("1 – 9、0"));
    EXPECT_FALSE(HasChinese("◆Pilgrim ◇Sage — Press… ← / →"));
    EXPECT_FALSE(HasChinese(""));
}

TEST(EnglishRoadTest, ChoosingEnglishOnTheDisplayPageTurnsEveryMenuTextAtOnce) {
    LiveBattle run("xingzhe", 1, false, "english-menu", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "settings", "TitleMenu") != nullptr; }, 3.0));
    EXPECT_EQ(TextOf(run, "settings", "TitleMenu"), "设置") << "Chinese until the player chooses";
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab3", "SettingPanel");
    run.StepSeconds(0.2);
    ASSERT_EQ(TextOf(run, "title", "SettingPanel"), "设置");

    MousePress(run, "en", "DisplayTab");
    // At once, on the panel still open: its title, its tabs and the page's own rows.
    EXPECT_EQ(TextOf(run, "title", "SettingPanel"), "Settings");
    EXPECT_EQ(TextOf(run, "tab3", "SettingPanel"), "Display");
    EXPECT_EQ(TextOf(run, "label", "language"), "Language");
    EXPECT_EQ(platform::SettingsStore::Instance().GetString(kLanguageKey), "en") << "the choice is stored";
    EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{}) << Joined(ChineseOnScreen(run));

    // Every page of the panel reads English.
    for (int tab = 0; tab < 5; ++tab) {
        MousePress(run, "tab" + std::to_string(tab), "SettingPanel");
        run.StepSeconds(0.2);
        EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{})
            << "tab " << tab << Joined(ChineseOnScreen(run));
    }
    MousePress(run, "close", "SettingPanel");
    run.StepSeconds(0.8);
    EXPECT_EQ(TextOf(run, "settings", "TitleMenu"), "Settings");
    EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{})
        << "title menu" << Joined(ChineseOnScreen(run));

    // The boss list and a boss's difficulties.
    MousePress(run, "start", "TitleMenu");
    run.StepSeconds(0.8);
    EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{})
        << "boss list" << Joined(ChineseOnScreen(run));
    MousePress(run, "boss3", "RepeatBattle");
    run.StepSeconds(0.8);
    EXPECT_EQ(TextOf(run, "bossName", "ChooseDifficulty"), "Guangzhi");
    EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{})
        << "difficulties" << Joined(ChineseOnScreen(run));

    // And back: 中文 turns the shown texts back at once.
    ChooseLanguage(Language::Chinese);
    run.Step(2);
    EXPECT_EQ(TextOf(run, "back", "ChooseDifficulty"), "返回");
    EXPECT_EQ(TextOf(run, "label", "difficulty2"), "齐天");
}

// `--lang en`: the countdown's, the HUD's and the end's texts in English; the store keeps no choice.
TEST(EnglishRoadTest, AnEnglishRunEndsWithTheResultPanelInEnglish) {
    LiveBattle run("xingzhe", 1, true, "english-battle",
                   [](app::Options& o, const live::fs::path&) { o.lang = "en"; });
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return run.Fighting(); }, 20.0));
    EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{}) << "HUD" << Joined(ChineseOnScreen(run));
    // A boss on its last breath: the bot ends the fight soon.
    Data* boss = run.bossData();
    ASSERT_NE(boss, nullptr);
    boss->currentHealth = 1.0f;
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "ResultPanel") != nullptr; }, 120.0))
        << "the battle ended and its statistics came up";
    run.StepSeconds(0.5);
    EXPECT_EQ(TextOf(run, "title", "ResultPanel"), "Battle Stats");
    EXPECT_EQ(TextOf(run, "currentBossDifficulty", "ResultPanel"), "Pilgrim");
    EXPECT_EQ(ChineseOnScreen(run), std::vector<std::string>{}) << "the end" << Joined(ChineseOnScreen(run));
    EXPECT_FALSE(platform::SettingsStore::Instance().HasKey(kLanguageKey)) << "an override stores nothing";
}

// From the command line: `--lang en` draws the title menu in English (its frame is not the Chinese
// one) and leaves the player's stored choice alone.
TEST(EnglishRoadTest, TheLangOptionDrawsTheMenuInEnglishForTheRunOnly) {
    const live::fs::path dir = live::FreshDir("english-shot");
    const auto shoot = [&](const std::string& lang, const std::string& run) {
        const live::fs::path data = dir / ("data-" + run), shot = dir / ("menu-" + run + ".png");
        const std::string command = std::string(QITIAN_EXE) + " --headless --scene menu --lang " + lang +
                                    " --seed 1 --max-seconds 2 --screenshot " + shot.string() +
                                    " --screenshot-at 1.5 --data-dir " + data.string() + " > " +
                                    (dir / ("log-" + run + ".txt")).string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream settings(data / "settings.json");
        const std::string stored{std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>()};
        EXPECT_EQ(stored.find("\"Language\""), std::string::npos) << "nothing stored: " << stored;
        std::ifstream in(shot, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string english = shoot("en", "en"), chinese = shoot("zh", "zh"), again = shoot("zh", "zh2");
    ASSERT_GT(english.size(), 10000u) << "a picture was saved";
    ASSERT_EQ(chinese, again) << "the same run draws the same frame";
    EXPECT_NE(english, chinese) << "so the English frame differs by its words";
}

}  // namespace
