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
// Only regular files are read, and never in a way that could block (a named pipe or a device in
// the file's place is unusable, not waited on). A file that cannot be used is never deleted: Open
// renames it to `settings.json.corrupt-<UTC time>` and logs a warning. Whenever `settings.json` is
// missing or unusable, Open continues from a sound `.bak` (with a warning), else from an empty
// store. A backup that Open neither loaded nor could set aside is never replaced by a save.
//
// Each key holds one value, a float or a string. Asking for the other type answers the fallback;
// HasKey is still true, and setting a value of the other type replaces it.
// An entry of the file that the store cannot hold (a number beyond the float range, or a value
// that is neither a number nor a string) is not a value of the store (HasKey is false), but it is
// written back exactly as it was read until the key is set or deleted.
//
// Until Open is called the store lives in memory only and Save reports failure, so tests and tools
// never write into the player's real data directory by accident.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SettingsStore {
  public:
    // Where the values of the last Open came from.
    enum class Origin : std::uint8_t {
        MemoryOnly,     // not opened (or closed): nothing is read or written
        NewInstall,     // neither `settings.json` nor `settings.json.bak` existed
        MainFile,       // `settings.json`
        Backup,         // `settings.json.bak`, because the main file was missing or unusable
        NothingUsable,  // something was there but nothing usable (it was set aside): an empty store
    };

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the game uses; the app opens it at start-up and saves it at quit.
    static SettingsStore& Instance();

    // `$XDG_DATA_HOME/qitian`, else `$HOME/.local/share/qitian`; without a usable HOME, the home
    // directory from the user database, and failing that a folder under the temporary directory
    // (both with a warning).
    static std::filesystem::path DefaultDataDir();

    // Forgets every value and loads `dataDir/settings.json`, or its `.bak` when it is missing or
    // unusable. Answers true when the values come from the main file or when there is nothing yet
    // (a new install); false when they come from the backup or nothing usable was found (see
    // origin()). The store is usable either way.
    bool Open(const std::filesystem::path& dataDir);
    // Back to an empty, memory-only store.
    void Close();
    // A memory-only store holding the values of `fileText` (a settings file's contents): a run that
    // plays another's settings again (a replay) reads and changes them for itself, and every save
    // of it answers false without a word, writing nothing. False, with an empty store, when the
    // text is not a settings file.
    bool OpenInMemory(std::string_view fileText);
    // The settings file's contents as Save would write them.
    std::string Text() const { return FileText(); }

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
    // The number of values (entries only carried through to the file are not counted).
    std::size_t size() const { return values_.size(); }
    Origin origin() const { return origin_; }
    // Counts every change to the values (set, delete, open, close): what reads settings often can
    // keep what it read until this moves.
    std::uint64_t revision() const { return revision_; }

  private:
    using Value = std::variant<float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // Entries the store cannot hold, by key: their JSON text as read, written back unchanged.
    using Carried = std::map<std::string, std::string, std::less<>>;

    // Takes the values of `bytes` (the contents of `file`); false with `why` when they are unusable.
    bool Load(const std::filesystem::path& file, std::string_view bytes, std::string& why);
    void ForgetCarried(std::string_view key);
    // The JSON text of the file: every value and every carried entry, by key.
    std::string FileText() const;

    std::filesystem::path filePath_;
    Values values_;
    Carried carried_;
    Origin origin_ = Origin::MemoryOnly;
    std::uint64_t revision_ = 0;
    // False while a backup that this store did not load from is still on disk (it could not be
    // set aside): a store that came from nothing must not overwrite it.
    bool mayReplaceBackup_ = true;
    bool heldInMemory_ = false;  // OpenInMemory: saves are not asked of this store
};

}  // namespace platform
