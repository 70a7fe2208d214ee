#include "platform/core/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string SystemError(int err) {
    return std::system_category().message(err);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

struct FileRead {
    bool exists = false;
    bool ok = false;
    std::string bytes;
    std::string error;
};

FileRead ReadWholeFile(const fs::path& path) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.exists = errno != ENOENT && errno != ENOTDIR;
        result.error = SystemError(errno);
        return result;
    }
    result.exists = true;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            result.ok = true;
            break;
        } else if (errno != EINTR) {
            result.error = SystemError(errno);
            break;
        }
    }
    ::close(fd);
    return result;
}

// Writes `bytes` to `path` (replacing it) and waits until they are on the disk.
bool WriteAndSync(const fs::path& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", path.string(), SystemError(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = fmt::format("cannot write {}: {}", path.string(), SystemError(errno));
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = fmt::format("cannot flush {}: {}", path.string(), SystemError(errno));
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = fmt::format("cannot close {}: {}", path.string(), SystemError(errno));
        return false;
    }
    return true;
}

bool RenameOver(const fs::path& from, const fs::path& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), SystemError(errno));
        return false;
    }
    return true;
}

// Makes a rename in `dir` survive a power cut. Best effort: the data itself is already synced.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Parsed {
    std::map<std::string, std::variant<float, std::string>, std::less<>> values;
    std::vector<std::string> skippedKeys;  // entries of a kind the store does not hold
};

std::optional<Parsed> Parse(const std::string& bytes, std::string& why) {
    const json root = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        why = bytes.empty() ? "the file is empty" : "not valid JSON (truncated or damaged)";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "the top level is not a JSON object";
        return std::nullopt;
    }
    Parsed parsed;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            parsed.values.emplace(key, value.get<std::string>());
            continue;
        }
        if (value.is_number()) {
            const double d = value.get<double>();
            // Anything below half a step past the largest float rounds to a finite float.
            const double limit =
                static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
            if (std::isfinite(d) && std::fabs(d) < limit) {
                parsed.values.emplace(key, static_cast<float>(d));
                continue;
            }
        }
        parsed.skippedKeys.push_back(key);
    }
    return parsed;
}

// The number written for `f`: its shortest decimal form when that reads back as exactly `f`.
double ForFile(float f) {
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
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        fs::path dir = fs::path(found->pw_dir) / ".local" / "share" / "qitian";
        Log::Warning("settings: HOME is not set; using {}", dir.string());
        return dir;
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    fs::path dir = temp / fmt::format("qitian-data-{}", getuid());
    Log::Warning(
        "settings: HOME is not set and the user has no home directory; using {} (it may not survive a "
        "restart)",
        dir.string());
    return dir;
}

bool SettingsStore::Open(const fs::path& dataDir) {
    Close();
    filePath_ = dataDir / "settings.json";

    const FileRead main = ReadWholeFile(filePath_);
    if (!main.exists) return true;

    std::string why = main.error;
    if (main.ok) {
        if (auto parsed = Parse(main.bytes, why)) {
            for (const auto& key : parsed->skippedKeys) {
                Log::Warning("settings: {}: ignored \"{}\", which is neither a number nor a string",
                             filePath_.string(), key);
            }
            values_ = std::move(parsed->values);
            return true;
        }
    }
    SetAside(filePath_, why);

    const fs::path bak = WithSuffix(filePath_, ".bak");
    const FileRead backup = ReadWholeFile(bak);
    std::string bakWhy = backup.error;
    if (backup.ok) {
        if (auto parsed = Parse(backup.bytes, bakWhy)) {
            values_ = std::move(parsed->values);
            Log::Warning("settings: continuing from the backup {} ({} values)", bak.string(), values_.size());
            return false;
        }
    }
    if (backup.exists) SetAside(bak, bakWhy);
    Log::Warning("settings: starting from default settings");
    return false;
}

void SettingsStore::Close() {
    filePath_.clear();
    values_.clear();
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (!std::isfinite(value)) {
        Log::Warning("settings: refused to store {} under \"{}\"", value, key);
        return;
    }
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() {
    values_.clear();
}

bool SettingsStore::Save() {
    if (filePath_.empty()) {
        Log::Warning("settings: not saved, no data directory was opened (values stay in memory)");
        return false;
    }
    const fs::path dir = filePath_.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) {
        Log::Warning("settings: not saved to {}: cannot create {}: {}", filePath_.string(), dir.string(),
                     ec.message());
        return false;
    }

    json root = json::object();
    for (const auto& [key, value] : values_) {
        if (const float* f = std::get_if<float>(&value)) {
            root[key] = ForFile(*f);
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    const std::string bytes = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    const fs::path tmp = WithSuffix(filePath_, ".tmp");
    const fs::path bak = WithSuffix(filePath_, ".bak");
    const fs::path bakTmp = WithSuffix(filePath_, ".bak.tmp");
    std::string error;
    auto fail = [&] {
        Log::Warning("settings: not saved to {}: {}", filePath_.string(), error);
        std::remove(tmp.c_str());
        std::remove(bakTmp.c_str());
        return false;
    };

    if (!WriteAndSync(tmp, bytes, error)) return fail();

    // The file about to be replaced becomes the backup, if it is sound; a damaged one is kept aside.
    const FileRead previous = ReadWholeFile(filePath_);
    if (previous.exists) {
        std::string why = previous.error;
        if (previous.ok && Parse(previous.bytes, why)) {
            if (!WriteAndSync(bakTmp, previous.bytes, error) || !RenameOver(bakTmp, bak, error))
                return fail();
        } else if (!SetAside(filePath_, why)) {
            error = "the damaged file in the way could not be set aside";
            return fail();
        }
    }

    if (!RenameOver(tmp, filePath_, error)) return fail();
    SyncDirectory(dir);
    return true;
}

}  // namespace platform
