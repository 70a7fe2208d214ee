#pragma once
// The persistent settings store: float and string values by key, kept in one JSON file,
// `settings.json`, in the game's data directory (see DefaultDataDir, or the app's --data-dir).
//
//   auto& store = SettingsStore::Instance();
//   store.SetFloat("MasterVolume", 0.8f);
//   store.Save();
//
// Saves are atomic: the new contents go to `settings.json.tmp`, are flushed to disk and renamed over
// `settings.json`; the file being replaced is first copied to `settings.json.bak` if it is sound.
// A file that cannot be read or parsed is never deleted: Open renames it to
// `settings.json.corrupt-<UTC time>`, logs a warning, and continues from the `.bak` if that is
// sound, else from an empty store.
//
// Each key holds one value, a float or a string. Asking for the other type answers the fallback;
// HasKey is still true, and setting a value of the other type replaces it.
//
// Until Open is called the store lives in memory only and Save reports failure, so tests and tools
// never write into the player's real data directory by accident.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SettingsStore {
  public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the game uses; the app opens it at start-up and saves it at quit.
    static SettingsStore& Instance();

    // `$XDG_DATA_HOME/qitian`, else `$HOME/.local/share/qitian`; without a usable HOME, the home
    // directory from the user database, and failing that a folder under the temporary directory
    // (both with a warning).
    static std::filesystem::path DefaultDataDir();

    // Forgets every value and loads `dataDir/settings.json`. A missing file is an empty store.
    // Answers false when the file was present but unusable (it has been set aside, and the values
    // come from the `.bak` or are empty); the store is usable either way.
    bool Open(const std::filesystem::path& dataDir);
    // Back to an empty, memory-only store.
    void Close();

    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    // Non-finite numbers cannot be stored in the file; they are refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (creating the data directory). On failure logs a warning with the path and
    // the system's error, answers false, and keeps every value in memory.
    bool Save();

    // `settings.json` in the opened directory; empty before Open.
    const std::filesystem::path& filePath() const { return filePath_; }
    std::size_t size() const { return values_.size(); }

  private:
    using Value = std::variant<float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    std::filesystem::path filePath_;
    Values values_;
};

}  // namespace platform
