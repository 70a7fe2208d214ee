// The words a player reads: both languages' tables, the choice of language and texts that follow it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

#include "platform/core/SettingsStore.h"
#include "platform/ui/Text.h"
#include "shell/Language.h"
#include "shell/text/LocalizedText.h"
#include "shell/text/TextTable.h"
#include "shell/text/Texts.h"
#include "support/TestWorld.h"

namespace {

// Count is used as the number of ids, so real ids run from 0 to Count - 1.
constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

// Every id once, none empty: a missing text would read as the other language's.
TEST(TextTablesTest, EachLanguageHasEveryTextOnceAndNoneEmpty) {
    struct Case {
        const char* language;
        std::span<const TextEntry> table;
    };
    for (const Case& c : {Case{"zh", ChineseTexts()}, Case{"en", EnglishTexts()}}) {
        SCOPED_TRACE(c.language);
        std::set<std::size_t> seen;
        for (const TextEntry& e : c.table) {
            const auto id = static_cast<std::size_t>(e.id);
            EXPECT_LT(id, kTextCount);
            // insert reports false in second when the id was already there, which is how a
            // duplicate is noticed.
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " twice";
            EXPECT_FALSE(e.text.empty()) << "id " << id << " empty";
        }
        // EXPECT rather than ASSERT lets one run list every missing id instead of stopping at the
        // first.
        for (std::size_t id = 0; id < kTextCount; ++id)
            EXPECT_TRUE(seen.count(id)) << "id " << id << " missing";
    }
}

// The store and the language in use are both process-wide, so each test starts and ends with no
// stored choice and no override.
class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        store.Open(dir);
        // The override is dropped before the reload, so the language comes from the newly opened,
        // empty store.
        OverrideLanguage(std::nullopt);
        ReloadLanguage();
    }
    void TearDown() override {
        store.DeleteAll();
        store.Close();
        // A test may end in English; without this the choice would leak into whatever runs next in
        // the process.
        OverrideLanguage(std::nullopt);
        ReloadLanguage();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-language-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
};

TEST_F(LanguageTest, TheStoredChoiceIsReadWithChineseForAnythingElse) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        Language expected;
        bool chosen;
    };
    // Only the exact codes count as a choice. "EN" and the empty string give Chinese with chosen
    // false, while "zh" gives the same language with chosen true, so the two results have to be
    // checked separately.
    const Case cases[] = {{nullptr, Language::Chinese, false},
                          {"zh", Language::Chinese, true},
                          {"en", Language::English, true},
                          {"EN", Language::Chinese, false},
                          {"", Language::Chinese, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "(nothing)");
        store.DeleteAll();
        if (c.stored != nullptr) store.SetString(kLanguageKey, c.stored);
        // The key was written straight into the store, so the language has to be read again before
        // it is asked for.
        ReloadLanguage();
        EXPECT_EQ(CurrentLanguage(), c.expected);
        EXPECT_EQ(LanguageWasChosen(), c.chosen);
    }
}

TEST_F(LanguageTest, AChoiceIsStoredAndAnOverrideLastsUntilThePlayerChooses) {
    ChooseLanguage(Language::English);
    EXPECT_EQ(store.GetString(kLanguageKey), "en");
    EXPECT_EQ(Tr(TextId::LanguageLabel), "Language");

    OverrideLanguage(Language::Chinese);
    EXPECT_EQ(Tr(TextId::LanguageLabel), "语言");
    EXPECT_EQ(store.GetString(kLanguageKey), "en") << "an override stores nothing";

    // English is already the stored value, so this shows that choosing ends the override even when
    // the stored language does not change.
    ChooseLanguage(Language::English);
    EXPECT_EQ(CurrentLanguage(), Language::English) << "the player's choice ends the override";

    // A separate store reads the folder while the singleton is still open, so the choice must
    // already be on disk.
    platform::SettingsStore reopened;
    reopened.Open(dir);
    EXPECT_EQ(reopened.GetString(kLanguageKey), "en");
}

TEST_F(LanguageTest, AShownTextIsWrittenAgainWhenTheLanguageChanges) {
    platform::testing::TestWorld world;
    platform::Object& label = world.Create("label");
    auto& text = label.AddComponent<platform::Text>();
    label.AddComponent<LocalizedText>().SetId(TextId::LanguageLabel);
    // The text is filled in by the first step; the later changes are checked without another one,
    // so they must happen inside the calls themselves.
    world.Step();
    EXPECT_EQ(text.text, "语言");

    ChooseLanguage(Language::English);
    EXPECT_EQ(text.text, "Language");

    // Hidden while the language changes: it catches up when it shows again.
    label.SetActive(false);
    ChooseLanguage(Language::Chinese);
    // An inactive label keeps its old words, here English although Chinese is now chosen.
    EXPECT_EQ(text.text, "Language");
    label.SetActive(true);
    EXPECT_EQ(text.text, "语言");
}

}  // namespace
