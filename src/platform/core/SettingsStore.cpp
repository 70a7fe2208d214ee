/*
 * Reads the settings file into two maps, answers lookups from memory and writes both maps back as
 * one JSON file. On the way in, bytes pass through ReadSettingsFile, Parse and Load, for the main
 * file first and then for its backup; a file that fails is renamed aside if possible. On the way
 * out, Save syncs the new text under a temporary name, copies the old file to the backup and
 * renames the new one into place. The two maps never share a key: setters and deletes keep it so,
 * and FileText relies on it.
 */
#include "platform/core/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string SystemError(int err) {
    return std::system_category().message(err);
}

// Extends the file name itself, where `/` would start a new path component: `settings.json` with
// `.bak` gives `settings.json.bak` in the same directory, which the renames depend on.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

struct FileRead {
    enum class State : std::uint8_t {
        Missing,   // nothing at the path
        Unusable,  // something is there, but not a regular file that could be read
        Read,      // `bytes` holds the whole file
    };
    State state = State::Missing;
    // Complete only in state Read: a read that fails midway leaves the part it got, so check the
    // state first.
    std::string bytes;
    std::string error;  // why it is unusable
};

// Worded to fit inside the warnings, as in "is unusable (a directory)". Callers have already ruled
// out a regular file.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Reads a settings file. Only a regular file is opened, and without waiting: opening a named pipe
// for reading would block until something writes to it, so its type is checked first and the open
// itself never blocks (in case the file is swapped between the check and the open).
FileRead ReadSettingsFile(const fs::path& path) {
    FileRead result;
    auto unusable = [&](std::string why) {
        result.state = FileRead::State::Unusable;
        result.error = std::move(why);
        return result;
    };
    struct stat info {};
    // stat follows links, so a link to a regular file is accepted, while a dangling link fails
    // with ENOENT just as an empty place does.
    if (::stat(path.c_str(), &info) != 0) {
        const int err = errno;
        // ENOTDIR means that a parent in the path is not a directory, so nothing can be at the
        // path either. After other errors, such as a refused permission, a file may well exist,
        // and it must not pass for a new install.
        if (err != ENOENT && err != ENOTDIR) return unusable(SystemError(err));
        struct stat link {};
        // lstat looks at the link itself, which tells a dangling link from nothing at all. It
        // counts as unusable, so Open moves the link aside.
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            std::error_code ec;
            const fs::path target = fs::read_symlink(path, ec);
            return unusable(fmt::format("a link to {}, which does not exist", ec ? "?" : target.string()));
        }
        return result;  // missing
    }
    if (!S_ISREG(info.st_mode)) return unusable(std::string(KindOf(info.st_mode)));

    // O_NOCTTY keeps a terminal swapped in at this path from becoming the controlling terminal of
    // the process.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return result;  // removed since the check
        return unusable(SystemError(err));
    }
    // Asks about the opened file, which a later swap at the path cannot change.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Two failures meet here. If fstat failed, info still describes the regular file that stat
        // saw, and errno gives the reason; otherwise the type does. The text is built before
        // close, which may change errno.
        const std::string why =
            S_ISREG(info.st_mode) ? SystemError(errno) : std::string(KindOf(info.st_mode));
        ::close(fd);
        return unusable(why);
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            // Only reaching the end of the file makes the result Read, so a partial read is never
            // parsed as a whole file.
            result.state = FileRead::State::Read;
            break;
        } else if (errno != EINTR) {
            // An interrupted read (EINTR) skips this branch and is simply tried again.
            result.state = FileRead::State::Unusable;
            result.error = SystemError(errno);
            break;
        }
    }
    ::close(fd);
    return result;
}

// Writes `bytes` to `path` (replacing it) and waits until they are on the disk.
bool WriteAndSync(const fs::path& path, std::string_view bytes, std::string& error) {
    // O_TRUNC empties the file at once, so the path must be a temporary name. Save passes only
    // `.tmp` and `.bak.tmp`; the live file is never opened for writing.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", path.string(), SystemError(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One call may take fewer bytes than offered: if 4096 of 10000 are taken, the next round
        // offers the remaining 5904.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = fmt::format("cannot write {}: {}", path.string(), SystemError(errno));
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Must come before the caller's rename. Otherwise a power cut could leave the final name on a
    // file whose contents never reached the disk.
    if (::fsync(fd) != 0) {
        error = fmt::format("cannot flush {}: {}", path.string(), SystemError(errno));
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write only at close, so this counts as a failed save too.
    if (::close(fd) != 0) {
        error = fmt::format("cannot close {}: {}", path.string(), SystemError(errno));
        return false;
    }
    return true;
}

// rename replaces the target in one step: whoever opens `to` finds the old file or the new one,
// never a mixture. It works only within one file system, which holds here because callers stay
// within one directory.
bool RenameOver(const fs::path& from, const fs::path& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), SystemError(errno));
        return false;
    }
    return true;
}

// Makes a rename in `dir` survive a power cut. Best effort: the data itself is already synced.
void SyncDirectory(const fs::path& dir) {
    // `dir` is empty when the store was opened with an empty path. An empty name cannot be opened,
    // and "." is the same place.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Each key of the file lands in exactly one of the three maps, which lets Load merge the carried
// ones without a clash.
struct Parsed {
    std::map<std::string, std::variant<float, std::string>, std::less<>> values;
    // Entries the store cannot hold, with their JSON text as read.
    std::map<std::string, std::string, std::less<>> carriedNumbers;  // beyond the float range
    std::map<std::string, std::string, std::less<>> carriedOthers;   // neither number nor string
};

// Collects the text of every top-level number exactly as it stands in the file, so that a number
// the store cannot hold as a float is written back digit for digit.
class NumberTexts final : public json::json_sax_t {
  public:
    std::map<std::string, std::string, std::less<>> texts;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t value) override { return Number(fmt::format("{}", value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(fmt::format("{}", value)); }
    // Takes the token as written: `1.50e39` stays that way, where printing the parsed double would
    // change its form.
    bool number_float(number_float_t, const string_t& text) override { return Number(text); }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t& key) override {
        // Depth 1 is directly inside the top-level object. In {"a": {"b": 5}} the 5 arrives at
        // depth 2 and is left out, as are the elements of arrays.
        if (depth_ == 1) key_ = key;
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Number(const std::string& text) {
        // When a key is repeated the last number stays, matching the parsed object, where the last
        // value wins as well.
        if (depth_ == 1) texts[key_] = text;
        return true;
    }
    bool Enter() {
        ++depth_;
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
    std::string key_;
};

// The float for `d`, when a float can stand for it: inside the float range, and not a non-zero
// number so small that it would become 0.
std::optional<float> AsFloat(double d) {
    // Anything below half a step past the largest float rounds to a finite float.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // The limit is 2^128 - 2^103. It is itself refused, since it lies halfway between two steps
    // and would round to infinity. A value such as 1e39 is refused too.
    if (!std::isfinite(d) || std::fabs(d) >= limit) return std::nullopt;
    const float f = static_cast<float>(d);
    // For example 1e-46: the smallest float above 0 is about 1.4e-45, so the cast gives 0.
    if (f == 0.0f && d != 0.0) return std::nullopt;
    return f;
}

std::optional<Parsed> Parse(std::string_view bytes, std::string& why) {
    // With exceptions off, a syntax error yields a discarded value, so a damaged file is an
    // ordinary outcome here.
    const json root = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        why = bytes.empty() ? "the file is empty" : "not valid JSON (truncated or damaged)";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "the top level is not a JSON object";
        return std::nullopt;
    }
    NumberTexts numbers;
    // A second pass over bytes already known to be valid, because `root` holds numbers as values
    // and no longer has their text.
    json::sax_parse(bytes, &numbers);
    Parsed parsed;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            parsed.values.emplace(key, value.get<std::string>());
        } else if (value.is_number()) {
            if (const std::optional<float> f = AsFloat(value.get<double>())) {
                parsed.values.emplace(key, *f);
            } else {
                const auto text = numbers.texts.find(key);
                parsed.carriedNumbers.emplace(key, text != numbers.texts.end() ? text->second : value.dump());
            }
        } else {
            // Printed compactly on one line: `[1, 2]` is carried as `[1,2]`.
            parsed.carriedOthers.emplace(key, value.dump(-1, ' ', false, json::error_handler_t::replace));
        }
    }
    return parsed;
}

// Quotes and escapes the text. By default dump throws on invalid UTF-8, which a string given to
// SetString may contain; here such bytes become the replacement character, so a save can go on.
std::string JsonText(std::string_view text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The number written for `f`: its shortest decimal form when that reads back as exactly `f`.
double ForFile(float f) {
    // 0.8f prints as "0.8", which reads as the double 0.8 and casts back to 0.8f, so the file
    // shows 0.8. Widening the float directly would show 0.800000011920929.
    const std::string text = fmt::format("{}", f);
    double shortest = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shortest);
    if (ec == std::errc() && end == text.data() + text.size() && static_cast<float>(shortest) == f)
        return shortest;
    return static_cast<double>(f);
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return std::string(text, n);
}

// Renames a file that cannot be used out of the way, so that it is never overwritten or deleted.
// Answers whether it worked; logs either way.
bool SetAside(const fs::path& file, std::string_view why) {
    const std::string stamp = UtcStamp();
    fs::path target = WithSuffix(file, ".corrupt-" + stamp);
    std::error_code ec;
    // The stamp counts whole seconds, so a second file set aside within the same second gets "-2".
    // is_symlink is asked as well because exists answers false for a dangling link, which the
    // rename would replace.
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n) {
        target = WithSuffix(file, fmt::format(".corrupt-{}-{}", stamp, n));
    }
    std::string error;
    if (!RenameOver(file, target, error)) {
        Log::Warning("settings: {} is unusable ({}), and could not be set aside: {}", file.string(), why,
                     error);
        return false;
    }
    Log::Warning("settings: {} is unusable ({}); kept it as {}", file.string(), why, target.string());
    return true;
}

}  // namespace

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

fs::path SettingsStore::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative path there is to be ignored.
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return fs::path(xdg) / "qitian";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "qitian";

    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r answers 0 with a null `found` when the user has no entry, so both are checked.
    // The strings of `entry` live in `buffer`, so the path is copied before returning.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        fs::path dir = fs::path(found->pw_dir) / ".local" / "share" / "qitian";
        Log::Warning("settings: HOME is not set; using {}", dir.string());
        return dir;
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    // The user id keeps users who share one temporary directory apart.
    fs::path dir = temp / fmt::format("qitian-data-{}", getuid());
    Log::Warning(
        "settings: HOME is not set and the user has no home directory; using {} (it may not survive a "
        "restart)",
        dir.string());
    return dir;
}

bool SettingsStore::Load(const fs::path& file, std::string_view bytes, std::string& why) {
    // Parsing finishes before any member changes, so a failure leaves the store as it was and Open
    // can go on to the backup.
    std::optional<Parsed> parsed = Parse(bytes, why);
    if (!parsed) return false;
    for (const auto& [key, text] : parsed->carriedNumbers) {
        Log::Warning(
            "settings: {}: \"{}\" holds {}, which is outside what the game can hold as a number; it is "
            "kept in the file as written",
            file.string(), key, text);
    }
    for (const auto& [key, text] : parsed->carriedOthers) {
        Log::Warning(
            "settings: {}: ignored \"{}\", which is neither a number nor a string; it is kept in the "
            "file as written",
            file.string(), key);
    }
    values_ = std::move(parsed->values);
    ++revision_;
    carried_ = std::move(parsed->carriedNumbers);
    carried_.merge(parsed->carriedOthers);
    return true;
}

bool SettingsStore::Open(const fs::path& dataDir) {
    // Besides emptying the store, this resets mayReplaceBackup_, which belongs to the directory
    // opened before.
    Close();
    filePath_ = dataDir / "settings.json";

    const FileRead main = ReadSettingsFile(filePath_);
    const bool mainMissing = main.state == FileRead::State::Missing;
    std::string why = main.error;
    if (main.state == FileRead::State::Read && Load(filePath_, main.bytes, why)) {
        origin_ = Origin::MainFile;
        return true;
    }
    // A failed move does not stop the loading. Save tries it again and refuses to write while the
    // unusable file is still in the way.
    if (!mainMissing) SetAside(filePath_, why);

    // The main file is gone (a crash after setting it aside, a dangling link, a player's tidying)
    // or was just set aside: the backup holds the last good settings, best times included.
    const fs::path bak = WithSuffix(filePath_, ".bak");
    const FileRead backup = ReadSettingsFile(bak);
    if (backup.state == FileRead::State::Missing) {
        // Neither file existing is a normal first start and answers true; an unusable main file
        // without a backup answers false.
        if (mainMissing) {
            origin_ = Origin::NewInstall;
            return true;
        }
        Log::Warning("settings: no backup at {}; starting from default settings", bak.string());
        origin_ = Origin::NothingUsable;
        return false;
    }
    std::string bakWhy = backup.error;
    if (backup.state == FileRead::State::Read && Load(bak, backup.bytes, bakWhy)) {
        Log::Warning("settings: {}{}; continuing from the backup {} ({} values)", filePath_.string(),
                     mainMissing ? " is missing" : " was unusable", bak.string(), values_.size());
        // The backup may still be replaced later. If the main file is gone, the first save finds
        // nothing to copy and leaves `.bak` alone; the second copies what the first one wrote.
        origin_ = Origin::Backup;
        return false;
    }
    if (!SetAside(bak, bakWhy)) mayReplaceBackup_ = false;
    Log::Warning("settings: starting from default settings");
    origin_ = Origin::NothingUsable;
    return false;
}

void SettingsStore::Close() {
    // Counts on and is never reset, so a reader holding an old revision notices a reopened store.
    ++revision_;
    filePath_.clear();
    values_.clear();
    carried_.clear();
    origin_ = Origin::MemoryOnly;
    mayReplaceBackup_ = true;
    heldInMemory_ = false;
}

bool SettingsStore::OpenInMemory(std::string_view fileText) {
    Close();
    // Set after Close, which clears it. filePath_ stays empty and origin_ stays MemoryOnly.
    heldInMemory_ = true;
    std::string why;
    if (Load("settings", fileText, why)) return true;
    values_.clear();
    carried_.clear();
    Log::Warning("settings: {}", why);
    return false;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if answers null when the key holds a string, so a mismatch leads to the fallback and not
    // to an exception.
    const float* f = std::get_if<float>(&it->second);
    return f != nullptr ? *f : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* s = std::get_if<std::string>(&it->second);
    return s != nullptr ? *s : std::string(fallback);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // Moves even when the new value equals the old one: a changed revision means "read again", not
    // "something differs".
    ++revision_;
    if (!std::isfinite(value)) {
        Log::Warning("settings: refused to store {} under \"{}\"", value, key);
        return;
    }
    // Comes after the finite check, so a refused number leaves a carried entry in place. Without
    // this call the key would stand in both maps and FileText would list it twice.
    ForgetCarried(key);
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    ++revision_;
    ForgetCarried(key);
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // The conversion is spelled out because a string_view does not turn into a std::string
        // implicitly.
        it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    ++revision_;
    // Otherwise the next save would write a carried entry back, although its key was deleted.
    ForgetCarried(key);
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() {
    ++revision_;
    values_.clear();
    carried_.clear();
}

void SettingsStore::ForgetCarried(std::string_view key) {
    // find takes the view as it is, while erasing by key would need a std::string; hence the
    // iterator.
    const auto it = carried_.find(key);
    if (it != carried_.end()) carried_.erase(it);
}

std::string SettingsStore::FileText() const {
    // Both maps are ordered by key and share no key; merged, the file lists every key in order.
    std::vector<std::pair<std::string_view, std::string>> entries;
    // The keys are views into the two maps, valid because nothing here changes them.
    entries.reserve(values_.size() + carried_.size());
    for (const auto& [key, value] : values_) {
        if (const float* f = std::get_if<float>(&value)) {
            entries.emplace_back(key, json(ForFile(*f)).dump());
        } else {
            entries.emplace_back(key, JsonText(std::get<std::string>(value)));
        }
    }
    for (const auto& [key, text] : carried_)
        entries.emplace_back(key, text);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (entries.empty()) return "{}\n";
    std::string text = "{\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += "  ";
        text += JsonText(entries[i].first);
        text += ": ";
        text += entries[i].second;
        // JSON allows no comma after the last entry. With "A" at 0.8f and "B" at "x", the lines
        // are `"A": 0.8,` and `"B": "x"`.
        text += i + 1 < entries.size() ? ",\n" : "\n";
    }
    text += "}\n";
    return text;
}

bool SettingsStore::Save() {
    if (heldInMemory_) return false;
    if (filePath_.empty()) {
        Log::Warning("settings: not saved, no data directory was opened (values stay in memory)");
        return false;
    }
    const fs::path dir = filePath_.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    // Still clear when `dir` is empty or already exists, so only a real failure to create it ends
    // the save.
    if (ec) {
        Log::Warning("settings: not saved to {}: cannot create {}: {}", filePath_.string(), dir.string(),
                     ec.message());
        return false;
    }

    const std::string bytes = FileText();

    const fs::path tmp = WithSuffix(filePath_, ".tmp");
    const fs::path bak = WithSuffix(filePath_, ".bak");
    const fs::path bakTmp = WithSuffix(filePath_, ".bak.tmp");
    std::string error;
    // Usable after any step, since removing a name that does not exist changes nothing. `error`
    // must be set before the call.
    auto fail = [&] {
        Log::Warning("settings: not saved to {}: {}", filePath_.string(), error);
        std::remove(tmp.c_str());
        std::remove(bakTmp.c_str());
        return false;
    };

    // The new contents are on disk before the old file is touched, so a full disk ends the save
    // here with the old file in place.
    if (!WriteAndSync(tmp, bytes, error)) return fail();

    // The file about to be replaced becomes the backup, if it is sound; a damaged one is kept aside.
    // While a backup this store did not come from is still in place, it is left alone.
    const FileRead previous = ReadSettingsFile(filePath_);
    if (previous.state != FileRead::State::Missing) {
        std::string why = previous.error;
        // The same check that Open makes, so a file that could not be loaded never becomes the
        // backup.
        if (previous.state == FileRead::State::Read && Parse(previous.bytes, why)) {
            // Copied, not renamed, so `settings.json` keeps its place until the final rename. The
            // copy goes through `.bak.tmp`, so the old backup stands until the new one is
            // complete.
            if (mayReplaceBackup_ &&
                (!WriteAndSync(bakTmp, previous.bytes, error) || !RenameOver(bakTmp, bak, error)))
                return fail();
        } else if (!SetAside(filePath_, why)) {
            error = "the damaged file in the way could not be set aside";
            return fail();
        }
    }

    // Until this succeeds, the name holds the old file, or nothing if that was missing or set
    // aside; Open then turns to the backup.
    if (!RenameOver(tmp, filePath_, error)) return fail();
    SyncDirectory(dir);
    return true;
}

}  // namespace platform
