/*
 * Writes, damages and rereads settings files in a temporary directory and checks what the store
 * recovers, reports and saves. Often one store writes the file and a fresh one rereads it, so that
 * the check sees what is on disk and not values still in memory. A save turns the good file it
 * replaces into the backup; opening falls back on that backup and moves an unusable file aside
 * under a new name. The rounds of a table share one fixture, so a round must clear files and log
 * lines that would disturb its counts.
 */
#include "platform/core/SettingsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// rather than throws.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The length comes from the view, so zero bytes inside the text are written too. The parent
// directory must exist already, as a failed open is not reported here.
void WriteFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files in `dir` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, std::string_view prefix) {
    std::vector<fs::path> out;
    // The iterator gives the entries in no fixed order and throws if the directory does not exist.
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
    }
    return out;
}

// Gives each test its own root directory, with the data directory below it left uncreated, so that
// a test also shows whether the store copes with its absence. Tests that write files by hand
// before opening a store must create it first.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Many tests provoke warnings on purpose. The capture still receives them while the log is
        // quiet.
        Log::SetQuiet(true);
        std::string pattern = (fs::temp_directory_path() / "qitian-settings-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so root can only be taken
        // from pattern after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        dir = root / "data";
    }
    void TearDown() override {
        // With an error code, a failed cleanup does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
        Log::SetQuiet(false);
    }

    fs::path File() const { return dir / "settings.json"; }
    fs::path Bak() const { return dir / "settings.json.bak"; }

    // Saves these two values into `dir` and answers the bytes of the settings.json written.
    std::string SavedFileWith(float volume, std::string_view ballSet) {
        // The writer opens the directory first, so it takes over what is there. A second call
        // therefore turns the file of the first into the backup, which is how tests get a main
        // file and a backup with different values.
        SettingsStore writer;
        writer.Open(dir);
        writer.SetFloat("MasterVolume", volume);
        writer.SetString("current_chosen_skill_prefab", ballSet);
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
        // string.
        EXPECT_TRUE(writer.Save());
        return ReadFile(File());
    }

    LogCapture log;
    fs::path root;
    fs::path dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveASaveAndReopen) {
    // The values are compared for exact equality after the reread, so the written text must
    // identify each float fully. 1e-45f lands on the smallest positive float and 1.0f / 3.0f has
    // no short exact decimal form.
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
    // The stored empty string must come back as empty; the fallback "missing" would show that the
    // key was lost.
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

    // A finished save leaves none of its temporary files behind, neither for the main file nor for
    // the backup.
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
    // The explicit length 14 keeps the bytes after the embedded zero, where a string built from
    // the bare literal would end.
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
        // Files set aside in an earlier round would break the check for exactly one below.
        fs::remove_all(dir);
        log.Clear();
        // Two saves leave 0.25 in the backup and 0.75 in the main file, so the value loaded later
        // tells which of the two was used.
        SavedFileWith(0.25f, "backup");
        const std::string good = SavedFileWith(0.75f, "main");
        if (!c.soundBackup) fs::remove(Bak());
        // Half of a saved object has lost its closing brace and cannot parse.
        const std::string bad = c.main ? *c.main : good.substr(0, good.size() / 2);
        WriteFile(File(), bad);

        SettingsStore store;
        EXPECT_FALSE(store.Open(dir));

        const auto aside = FilesStartingWith(dir, "settings.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bad);  // kept byte for byte
        // The bad file was moved, not copied. With no main file in place, the next save has
        // nothing to turn into a backup and the good one survives.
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
    // Both texts stop in the middle of an object, so neither file can supply values.
    WriteFile(File(), "{\"MasterVolume\": 0.");
    WriteFile(Bak(), "{\"MasterVolume\"");
    SettingsStore store;
    EXPECT_FALSE(store.Open(dir));
    EXPECT_EQ(store.size(), 0u);
    // The two prefixes do not overlap: a name starting with "settings.json.bak." does not start
    // with "settings.json.corrupt-", so each file is counted once.
    EXPECT_EQ(FilesStartingWith(dir, "settings.json.corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(dir, "settings.json.bak.corrupt-").size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "starting from default settings"));
}

TEST_F(SettingsStoreTest, RepeatedDamageNeverOverwritesAnEarlierSetAsideFile) {
    fs::create_directories(dir);
    // The three rounds follow each other at once, so the names given to the files set aside must
    // differ even without time between them.
    for (const char* bad : {"first bad", "second bad", "third bad"}) {
        WriteFile(File(), bad);
        SettingsStore store;
        store.Open(dir);
    }
    std::vector<std::string> kept;
    for (const auto& p : FilesStartingWith(dir, "settings.json.corrupt-"))
        kept.push_back(ReadFile(p));
    // Sorting removes the unspecified directory order from the comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad", "second bad", "third bad"}));
}

// While alive, keeps trying to open `fifo` for writing. That only succeeds while someone has it
// open for reading, and a blocking open for reading returns as soon as it does: if the store ever
// waits on a named pipe again, the test fails instead of hanging.
class PipeWatchdog {
  public:
    explicit PipeWatchdog(fs::path fifo)
        : fifo_(std::move(fifo)), thread_([this] {
              while (!stop_) {
                  // With O_NONBLOCK, opening a pipe for writing fails at once when nobody reads
                  // it, so the loop can go on checking stop_. A successful open also releases a
                  // reader that was blocked in its own open.
                  const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      sawAReader_ = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    // The flag must be set before the join, or the loop would never end. The join can take about
    // one more pause of 20 milliseconds.
    ~PipeWatchdog() {
        stop_ = true;
        thread_.join();
    }
    // The thread holds this pointer, so the object must not be copied.
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;
    bool sawAReader() const { return sawAReader_; }

  private:
    fs::path fifo_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> sawAReader_{false};
    // Declared last so that the path and both flags are initialised before the thread starts to
    // use them.
    std::thread thread_;
};

TEST_F(SettingsStoreTest, EachStateOfTheFilesLoadsWhatItCanAndTheNextSavesKeepTheBestTime) {
    // Both numbers are exact in binary, so the float comparisons below need no tolerance.
    constexpr std::string_view kGood = R"({"MasterVolume": 0.25, "广智-齐天": 61.5})";
    const std::string kDamaged = "{\"MasterVolume\": 0.2";
    // One state of the two files on disk, with the origin, the warnings and the number of files
    // set aside that opening it must produce. An empty warnings list demands that no warning is
    // logged at all, not just that none is checked.
    struct Case {
        const char* name;
        std::function<void(const fs::path& main)> makeMain;  // empty: no main file
        std::optional<std::string> backup;                   // nullopt: no backup file
        SettingsStore::Origin origin;
        std::vector<std::string> warnings;  // each must appear in some warning line
        int setAsideMain;                   // settings.json.corrupt-* left beside the files
        int setAsideBackup;                 // settings.json.bak.corrupt-*
    };
    const std::vector<Case> cases = {
        {"missing main, good backup",
         {},
         std::string(kGood),
         SettingsStore::Origin::Backup,
         {"is missing", "continuing from the backup"},
         0,
         0},
        {"dangling link, good backup",
         [&](const fs::path& main) { fs::create_symlink(root / "gone" / "settings.json", main); },
         std::string(kGood),
         SettingsStore::Origin::Backup,
         {"does not exist", "continuing from the backup"},
         1,
         0},
        {"named pipe, good backup",
         [](const fs::path& main) { ASSERT_EQ(::mkfifo(main.c_str(), 0644), 0); },
         std::string(kGood),
         SettingsStore::Origin::Backup,
         {"a named pipe", "continuing from the backup"},
         1,
         0},
        {"directory, good backup",
         [](const fs::path& main) { fs::create_directory(main); },
         std::string(kGood),
         SettingsStore::Origin::Backup,
         {"a directory", "continuing from the backup"},
         1,
         0},
        {"damaged main, good backup",
         [&](const fs::path& main) { WriteFile(main, kDamaged); },
         std::string(kGood),
         SettingsStore::Origin::Backup,
         {"not valid JSON", "was unusable; continuing from the backup"},
         1,
         0},
        {"both missing", {}, std::nullopt, SettingsStore::Origin::NewInstall, {}, 0, 0},
        {"damaged main, no backup",
         [&](const fs::path& main) { WriteFile(main, kDamaged); },
         std::nullopt,
         SettingsStore::Origin::NothingUsable,
         {"not valid JSON", "no backup"},
         1,
         0},
        {"missing main, damaged backup",
         {},
         kDamaged,
         SettingsStore::Origin::NothingUsable,
         {"not valid JSON", "starting from default settings"},
         0,
         1},
        {"both damaged",
         [&](const fs::path& main) { WriteFile(main, kDamaged); },
         kDamaged,
         SettingsStore::Origin::NothingUsable,
         {"not valid JSON", "starting from default settings"},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.Clear();
        if (c.makeMain) c.makeMain(File());
        if (c.backup) WriteFile(Bak(), *c.backup);
        const bool goodBackup = c.origin == SettingsStore::Origin::Backup;

        SettingsStore store;
        {
            // The block ends the watchdog thread before the saves below work on the same path.
            std::optional<PipeWatchdog> watchdog;
            // is_fifo only examines the file's type and does not open it, so it cannot block or
            // wake anyone.
            if (fs::is_fifo(File())) watchdog.emplace(File());
            const bool clean = store.Open(dir);
            // No case here has a good main file, so only a new install, with neither file present,
            // opens as clean. Continuing from a good backup still answers false.
            EXPECT_EQ(clean, c.origin == SettingsStore::Origin::NewInstall);
            if (watchdog) {
                EXPECT_FALSE(watchdog->sawAReader()) << "the named pipe was opened for reading";
            }
        }
        EXPECT_EQ(store.origin(), c.origin);
        if (goodBackup) {
            EXPECT_EQ(store.GetFloat("广智-齐天", -1.0f), 61.5f);
            EXPECT_EQ(store.GetFloat("MasterVolume", -1.0f), 0.25f);
        } else {
            EXPECT_EQ(store.size(), 0u);
        }
        for (const std::string& w : c.warnings)
            EXPECT_TRUE(log.Contains(LogLevel::Warning, w)) << w;
        if (c.warnings.empty()) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        }

        // Whatever was in the way is kept, byte for byte where it was a file.
        const auto asideMain = FilesStartingWith(dir, "settings.json.corrupt-");
        const auto asideBackup = FilesStartingWith(dir, "settings.json.bak.corrupt-");
        EXPECT_EQ(static_cast<int>(asideMain.size()), c.setAsideMain);
        EXPECT_EQ(static_cast<int>(asideBackup.size()), c.setAsideBackup);
        for (const auto& p : asideBackup)
            EXPECT_EQ(ReadFile(p), kDamaged);
        // symlink_status looks at the entry itself and does not follow a link. The dangling link,
        // the pipe and the directory are therefore left out; reading the pipe would block for want
        // of a writer.
        if (c.setAsideMain == 1 && fs::is_regular_file(fs::symlink_status(asideMain[0]))) {
            EXPECT_EQ(ReadFile(asideMain[0]), kDamaged);
        }

        // Two saves: the first writes a new main file, the second turns it into the backup. The best
        // time loaded from the backup is in both files after each; a fresh store saves normally.
        for (const float volume : {0.5f, 0.6f}) {
            store.SetFloat("MasterVolume", volume);
            ASSERT_TRUE(store.Save()) << volume;
            // The save must put a real file in place, not write through a link left at that path.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
            SettingsStore reread;
            EXPECT_TRUE(reread.Open(dir));
            EXPECT_EQ(reread.origin(), SettingsStore::Origin::MainFile);
            EXPECT_EQ(reread.GetFloat("MasterVolume"), volume);
            if (goodBackup) {
                EXPECT_EQ(reread.GetFloat("广智-齐天", -1.0f), 61.5f) << volume;
                // After the first save the backup is still the one loaded from, since there was no
                // main file to replace. After the second it is the file of the first save, which
                // took over the best time.
                EXPECT_NE(ReadFile(Bak()).find("\"广智-齐天\": 61.5"), std::string::npos) << ReadFile(Bak());
            } else {
                EXPECT_FALSE(reread.HasKey("广智-齐天"));
            }
        }
        // The second save wrote 0.6 to the main file and moved the 0.5 of the first into the
        // backup.
        EXPECT_NE(ReadFile(Bak()).find("\"MasterVolume\": 0.5"), std::string::npos) << ReadFile(Bak());
        // Reopening and saving must not set anything further aside, nor remove what was kept.
        EXPECT_EQ(FilesStartingWith(dir, "settings.json.corrupt-").size(), asideMain.size());
        EXPECT_EQ(FilesStartingWith(dir, "settings.json.bak.corrupt-").size(), asideBackup.size());
    }
}

TEST_F(SettingsStoreTest, ValuesTheStoreCannotHoldAreWrittenBackAsTheyWere) {
    fs::create_directories(dir);
    // The largest float is about 3.4e38, so 1e39 and -1E+39 overflow, and 1e-50 lies below the
    // smallest positive float. The others are neither numbers nor strings.
    WriteFile(File(), R"({"MasterVolume": 0.5, "广智-齐天": 1e39, "虎先锋-行者": -1E+39,
        "huge": 1234567890123456789012345678901234567890123, "tiny": 1e-50, "flag": true, "list": [1, "二", {"三": 3}],
        "nothing": null})");
    // The text expected after a save. Numbers keep their spelling, as in -1E+39 with its capital E
    // and plus sign, while the list loses the spaces after its commas and colon.
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"广智-齐天", "1e39"},
        {"虎先锋-行者", "-1E+39"},
        {"huge", "1234567890123456789012345678901234567890123"},
        {"tiny", "1e-50"},
        {"flag", "true"},
        {"list", R"([1,"二",{"三":3}])"},
        {"nothing", "null"},
    };
    SettingsStore store;
    EXPECT_TRUE(store.Open(dir));
    // Only MasterVolume counts as a value; the entries kept for writing back are outside size()
    // and HasKey().
    EXPECT_EQ(store.size(), 1u);
    for (const auto& [key, text] : kept) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"" + key + "\"")) << key;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"广智-齐天\" holds 1e39"));

    // A save of something else writes each of them back in the very words of the file, twice over.
    for (const float volume : {0.6f, 0.7f}) {
        store.SetFloat("MasterVolume", volume);
        ASSERT_TRUE(store.Save());
        const std::string written = ReadFile(File());
        for (const auto& [key, text] : kept)
            EXPECT_NE(written.find("\"" + key + "\": " + text), std::string::npos) << key << "\n" << written;
        SettingsStore reread;
        EXPECT_TRUE(reread.Open(dir));
        EXPECT_EQ(reread.GetFloat("MasterVolume"), volume);
        EXPECT_EQ(reread.size(), 1u);
        // Opening again makes the second round carry text that has already been through one save,
        // so a loss that needs two passes would show.
        store.Open(dir);  // the next round starts from what was written
    }

    // Setting or deleting the key replaces what was kept; clearing everything drops them all.
    store.SetFloat("广智-齐天", 70.25f);
    store.DeleteKey("huge");
    ASSERT_TRUE(store.Save());
    std::string written = ReadFile(File());
    EXPECT_NE(written.find("\"广智-齐天\": 70.25"), std::string::npos) << written;
    // The old spelling must be gone from the file, or the key could appear twice.
    EXPECT_EQ(written.find("1e39"), std::string::npos) << written;
    EXPECT_EQ(written.find("\"huge\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"flag\": true"), std::string::npos) << written;
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // Deleting everything also drops the kept entries, so only an empty object and a line break
    // remain.
    EXPECT_EQ(ReadFile(File()), "{}\n");
}

TEST_F(SettingsStoreTest, AValueOfTheOtherTypeReadsAsMissing) {
    SettingsStore store;
    store.Open(dir);
    store.SetString("name", "三棍合一");
    store.SetFloat("volume", 0.5f);
    // Asking for the wrong type gives the fallback but leaves the value alone: both keys are still
    // present afterwards.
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
    // A whole number in the file is read as a float as well.
    EXPECT_EQ(store.GetFloat("count"), 3.0f);
    EXPECT_EQ(store.GetString("name"), "x");
    // "big" is a number that fits a double but not a float, so it is left out like the entries of
    // other kinds.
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
    // A refused set leaves the earlier value in place, and a key that had none stays absent.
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
    // Deleting a key that does not exist changes nothing.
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
    // In the first case the directory cannot be created below a file; in the second the file
    // stands at the directory's own path. Both end in the same system error text.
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
        // The count covers the open and the save together, so the failure is reported once. The
        // assertion also guarantees that the log has a line for back() to return.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& line = log.Lines().back().text;
        EXPECT_NE(line.find((c.dataDir / "settings.json").string()), std::string::npos) << line;
        EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
        EXPECT_EQ(store.GetFloat("best"), 42.5f);
        EXPECT_EQ(store.GetString("set"), "三棍合一");
        EXPECT_EQ(ReadFile(c.blocker), "in the way");

        // With the obstacle gone the same store can save, which shows that the failed attempt lost
        // nothing and that the missing directories are created.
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
    // Values can be set and read without a directory; only saving needs one.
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
    // The name is kept as a bare pointer and must outlive the object, as the string literals used
    // here do.
    EnvOverride(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may not survive the setenv or
        // unsetenv below. An empty old_ means the variable was unset, which differs from being set
        // to an empty string.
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
    // XDG_DATA_HOME counts only when it holds an absolute path. Unset, empty and relative values
    // all lead to the directory under HOME, without a warning.
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/p", "/data/xdg/qitian"},
        {nullptr, "/home/p", "/home/p/.local/share/qitian"},
        {"", "/home/p", "/home/p/.local/share/qitian"},
        {"relative/dir", "/home/p", "/home/p/.local/share/qitian"},
    };
    for (const Case& c : cases) {
        // Both overrides end with the round, so the next one starts from the real environment.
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

// A replay's settings: the values of another run, read and changed for this run alone; nothing of
// them reaches the data directory, and text that is no settings file leaves an empty store.
TEST_F(SettingsStoreTest, SettingsHeldInMemoryAreUsedButNeverSaved) {
    const std::string saved = SavedFileWith(0.25f, "三棍合一");
    SettingsStore store;
    store.Open(dir);
    store.SetFloat("MasterVolume", 0.9f);
    // Opening in memory discards what the store held, so the unsaved 0.9 gives way to the 0.25 of
    // the text.
    ASSERT_TRUE(store.OpenInMemory(saved));
    EXPECT_EQ(store.Text(), saved);
    EXPECT_EQ(store.GetFloat("MasterVolume"), 0.25f);
    EXPECT_EQ(store.GetString("current_chosen_skill_prefab"), "三棍合一");
    store.SetFloat("MasterVolume", 0.5f);
    // The refusal is silent: the warning count below is still 0, unlike a save before any open,
    // which warns.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(File()), saved);
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    EXPECT_FALSE(store.OpenInMemory("{\"MasterVolume\": "));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // Text that fails to parse still leaves the store held in memory. Were it to fall back to the
    // earlier directory, this save would replace the good file with an empty one.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(File()), saved);
}

}  // namespace
}  // namespace platform
