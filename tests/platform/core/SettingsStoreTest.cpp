#include "platform/core/SettingsStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cfloat>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files in `dir` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, std::string_view prefix) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
    }
    return out;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetQuiet(true);
        std::string pattern = (fs::temp_directory_path() / "qitian-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        dir = root / "data";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
        Log::SetQuiet(false);
    }

    fs::path File() const { return dir / "settings.json"; }
    fs::path Bak() const { return dir / "settings.json.bak"; }

    // Saves these two values into `dir` and answers the bytes of the settings.json written.
    std::string SavedFileWith(float volume, std::string_view ballSet) {
        SettingsStore writer;
        writer.Open(dir);
        writer.SetFloat("MasterVolume", volume);
        writer.SetString("current_chosen_skill_prefab", ballSet);
        EXPECT_TRUE(writer.Save());
        return ReadFile(File());
    }

    LogCapture log;
    fs::path root;
    fs::path dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveASaveAndReopen) {
    const std::vector<std::pair<std::string, float>> floats = {
        {"MasterVolume", 0.8f}, {"tiny", 1e-45f}, {"huge", FLT_MAX},   {"negative", -123.456f},
        {"third", 1.0f / 3.0f}, {"zero", 0.0f},   {"广智行者", 61.37f}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"current_chosen_skill_prefab", "三棍合一"}, {"empty", ""}, {"quoted", "a \"b\"\n\tc\\"}};

    SettingsStore store;
    EXPECT_TRUE(store.Open(dir));  // no directory, no file yet: an empty store
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.filePath(), dir / "settings.json");
    for (const auto& [k, v] : floats)
        store.SetFloat(k, v);
    for (const auto& [k, v] : strings)
        store.SetString(k, v);
    ASSERT_TRUE(store.Save());

    SettingsStore reread;
    EXPECT_TRUE(reread.Open(dir));
    EXPECT_EQ(reread.size(), floats.size() + strings.size());
    for (const auto& [k, v] : floats)
        EXPECT_EQ(reread.GetFloat(k, -1.0f), v) << k;
    for (const auto& [k, v] : strings)
        EXPECT_EQ(reread.GetString(k, "missing"), v) << k;
    EXPECT_EQ(reread.GetFloat("absent", 7.5f), 7.5f);
    EXPECT_EQ(reread.GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(reread.HasKey("absent"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Short, readable numbers in the file.
    EXPECT_NE(ReadFile(File()).find("\"MasterVolume\": 0.8"), std::string::npos) << ReadFile(File());
}

TEST_F(SettingsStoreTest, SaveKeepsThePreviousGoodFileAsBackup) {
    const std::string first = SavedFileWith(0.3f, "一棍");
    EXPECT_FALSE(fs::exists(Bak()));  // nothing was replaced yet

    const std::string second = SavedFileWith(0.6f, "二棍");
    EXPECT_EQ(ReadFile(Bak()), first);
    SavedFileWith(0.9f, "三棍");
    EXPECT_EQ(ReadFile(Bak()), second);

    EXPECT_TRUE(FilesStartingWith(dir, "settings.json.tmp").empty());
    EXPECT_TRUE(FilesStartingWith(dir, "settings.json.bak.tmp").empty());
    SettingsStore reread;
    reread.Open(dir);
    EXPECT_EQ(reread.GetFloat("MasterVolume"), 0.9f);
}

TEST_F(SettingsStoreTest, AnUnusableFileIsSetAsideAndTheBackupOrDefaultsUsed) {
    struct Case {
        const char* name;
        std::optional<std::string> main;  // nullopt: the good file cut in half
        bool soundBackup;
    };
    const std::vector<Case> cases = {
        {"truncated, with backup", std::nullopt, true},
        {"truncated, no backup", std::nullopt, false},
        {"garbage, with backup", std::string("\x7f\x45LF\x00\xff garbage", 14), true},
        {"garbage, no backup", std::string("not json at all"), false},
        {"empty file", std::string(), true},
        {"array at the top", std::string("[1, 2, 3]"), true},
        {"number at the top", std::string("42"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        log.Clear();
        SavedFileWith(0.25f, "backup");
        const std::string good = SavedFileWith(0.75f, "main");
        if (!c.soundBackup) fs::remove(Bak());
        const std::string bad = c.main ? *c.main : good.substr(0, good.size() / 2);
        WriteFile(File(), bad);

        SettingsStore store;
        EXPECT_FALSE(store.Open(dir));

        const auto aside = FilesStartingWith(dir, "settings.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bad);  // kept byte for byte
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, File().string()));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, aside[0].string()));
        if (c.soundBackup) {
            EXPECT_EQ(store.GetFloat("MasterVolume"), 0.25f);
            EXPECT_EQ(store.GetString("current_chosen_skill_prefab"), "backup");
        } else {
            EXPECT_EQ(store.size(), 0u);
        }

        // The next save writes a fresh file and leaves the backup alone.
        const std::string bakBefore = c.soundBackup ? ReadFile(Bak()) : "";
        store.SetFloat("MasterVolume", 0.5f);
        ASSERT_TRUE(store.Save());
        if (c.soundBackup) {
            EXPECT_EQ(ReadFile(Bak()), bakBefore);
        }
        SettingsStore reread;
        EXPECT_TRUE(reread.Open(dir));
        EXPECT_EQ(reread.GetFloat("MasterVolume"), 0.5f);
    }
}

TEST_F(SettingsStoreTest, ADamagedBackupIsSetAsideTooAndDefaultsUsed) {
    fs::create_directories(dir);
    WriteFile(File(), "{\"MasterVolume\": 0.");
    WriteFile(Bak(), "{\"MasterVolume\"");
    SettingsStore store;
    EXPECT_FALSE(store.Open(dir));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(FilesStartingWith(dir, "settings.json.corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(dir, "settings.json.bak.corrupt-").size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "starting from default settings"));
}

TEST_F(SettingsStoreTest, RepeatedDamageNeverOverwritesAnEarlierSetAsideFile) {
    fs::create_directories(dir);
    for (const char* bad : {"first bad", "second bad", "third bad"}) {
        WriteFile(File(), bad);
        SettingsStore store;
        store.Open(dir);
    }
    std::vector<std::string> kept;
    for (const auto& p : FilesStartingWith(dir, "settings.json.corrupt-"))
        kept.push_back(ReadFile(p));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad", "second bad", "third bad"}));
}

TEST_F(SettingsStoreTest, AValueOfTheOtherTypeReadsAsMissing) {
    SettingsStore store;
    store.Open(dir);
    store.SetString("name", "三棍合一");
    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(store.GetFloat("name", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("volume"));

    store.SetFloat("name", 2.0f);  // a set replaces the value whatever its type
    EXPECT_EQ(store.GetFloat("name"), 2.0f);
    EXPECT_EQ(store.GetString("name", "none"), "none");
}

TEST_F(SettingsStoreTest, EntriesOfOtherKindsInTheFileAreIgnoredWithAWarning) {
    fs::create_directories(dir);
    WriteFile(File(),
              R"({"volume": 0.5, "name": "x", "flag": true, "nothing": null, "list": [1], "big": 1e300,
                          "count": 3})");
    SettingsStore store;
    EXPECT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetFloat("count"), 3.0f);
    EXPECT_EQ(store.GetString("name"), "x");
    for (const char* key : {"flag", "nothing", "list", "big"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
    }
}

TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefused) {
    SettingsStore store;
    store.SetFloat("v", 1.0f);
    store.SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("w", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("v"), 1.0f);
    EXPECT_FALSE(store.HasKey("w"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    SettingsStore store;
    store.Open(dir);
    store.SetFloat("a", 1.0f);
    store.SetString("b", "x");
    store.SetFloat("c", 3.0f);
    store.DeleteKey("a");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());

    store.DeleteAll();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    SettingsStore reread;
    reread.Open(dir);
    EXPECT_EQ(reread.size(), 0u);
    EXPECT_NE(ReadFile(Bak()).find("\"b\""), std::string::npos);  // the cleared values are in the backup
}

TEST_F(SettingsStoreTest, ASaveThatCannotWriteFailsCleanlyAndKeepsTheValues) {
    // Root ignores permission bits, so the directory is made unusable by a plain file in the way.
    struct Case {
        const char* name;
        fs::path blocker;  // a regular file
        fs::path dataDir;
    };
    const std::vector<Case> cases = {
        {"a parent is a file", root / "blocker", root / "blocker" / "qitian"},
        {"the directory is a file", root / "qitian", root / "qitian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        WriteFile(c.blocker, "in the way");
        SettingsStore store;
        store.Open(c.dataDir);
        store.SetFloat("best", 42.5f);
        store.SetString("set", "三棍合一");

        EXPECT_FALSE(store.Save());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& line = log.Lines().back().text;
        EXPECT_NE(line.find((c.dataDir / "settings.json").string()), std::string::npos) << line;
        EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
        EXPECT_EQ(store.GetFloat("best"), 42.5f);
        EXPECT_EQ(store.GetString("set"), "三棍合一");
        EXPECT_EQ(ReadFile(c.blocker), "in the way");

        fs::remove(c.blocker);
        ASSERT_TRUE(store.Save());
        SettingsStore reread;
        reread.Open(c.dataDir);
        EXPECT_EQ(reread.GetFloat("best"), 42.5f);
        fs::remove_all(c.dataDir);
    }
}

TEST_F(SettingsStoreTest, ASaveBeforeOpenFailsAndKeepsTheValues) {
    SettingsStore store;
    store.SetFloat("x", 1.0f);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no data directory"));
    EXPECT_EQ(store.GetFloat("x"), 1.0f);
    EXPECT_TRUE(store.filePath().empty());
}

TEST_F(SettingsStoreTest, OpenForgetsTheValuesOfThePreviousDirectory) {
    SettingsStore store;
    store.Open(dir);
    store.SetFloat("x", 1.0f);
    store.Open(root / "other");
    EXPECT_FALSE(store.HasKey("x"));
}

// Sets or unsets environment variables for one scope.
class EnvOverride {
  public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(SettingsStoreTest, DefaultDataDirFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/p", "/data/xdg/qitian"},
        {nullptr, "/home/p", "/home/p/.local/share/qitian"},
        {"", "/home/p", "/home/p/.local/share/qitian"},
        {"relative/dir", "/home/p", "/home/p/.local/share/qitian"},
    };
    for (const Case& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(SettingsStore::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SettingsStoreTest, DefaultDataDirWithoutHomeWarnsAndStillAnswersAnAbsolutePath) {
    EnvOverride xdg("XDG_DATA_HOME", nullptr);
    EnvOverride home("HOME", nullptr);
    const fs::path chosen = SettingsStore::DefaultDataDir();
    EXPECT_TRUE(chosen.is_absolute()) << chosen;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HOME is not set"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, chosen.string()));
}

}  // namespace
}  // namespace platform
