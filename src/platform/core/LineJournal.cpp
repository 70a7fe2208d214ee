/*
 * Appends to, reads and trims a journal through POSIX calls, with no state kept between calls. An
 * append builds the whole line in memory, hands it to WriteAll and flushes it before answering.
 * Trimming goes through ReadJournal, so it counts and keeps just what a reader would get, then
 * swaps in a new file. SyncFolder follows both a first append and a trim, because flushing a file
 * does not flush its name in the folder.
 */
#include "platform/core/LineJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/TextFile.h"

namespace platform {
namespace {

std::string SystemError(const char* what, const std::filesystem::path& file) {
    return fmt::format("{} {}: {}", what, file.string(), std::strerror(errno));
}

// Writes all of `bytes` to `fd`, resuming after interruptions and short writes.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write of 3 bytes out of 10, the next round starts at the fourth byte.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether the file's last byte is a newline (an empty or missing file counts as ended).
bool EndsWithNewline(int fd) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return true;
    char last = '\n';
    // A failed read counts as not ended: the extra newline this causes makes at most an empty
    // line, which ReadJournal skips.
    return ::pread(fd, &last, 1, size - 1) == 1 && last == '\n';
}

// Makes a rename or a new file in `dir` itself durable.
void SyncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AppendJournalLine(const std::filesystem::path& file, std::string_view line, std::string& error) {
    if (line.find('\n') != std::string_view::npos) {
        error = "a journal line cannot hold a newline";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Asked before the open, since O_CREAT would make the file exist in any case.
    const bool existed = std::filesystem::exists(file, ec);
    // Read as well as appended to: its last byte says whether a torn line has to be ended first.
    const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("cannot open", file);
        return false;
    }
    // A line torn by a crash is ended first, so that the new one is not glued onto it.
    std::string whole;
    whole.reserve(line.size() + 2);
    if (!EndsWithNewline(fd)) whole += '\n';
    whole.append(line);
    whole += '\n';
    const bool written = WriteAll(fd, whole) && ::fsync(fd) == 0;
    if (!written) error = SystemError("cannot write", file);
    // A failed close is reported only after a good write, so that it does not replace the error of
    // the write.
    if (::close(fd) != 0 && written) {
        error = SystemError("cannot close", file);
        return false;
    }
    if (written && !existed) SyncFolder(file.parent_path());
    return written;
}

JournalRead ReadJournal(const std::filesystem::path& file) {
    JournalRead read;
    TextFileRead text = ReadTextFile(file, kLargestJournal);
    if (!text.ok) {
        // A missing file is told apart by this exact text, so it must stay the same as the one
        // ReadTextFile gives.
        if (text.error != "no such file") read.error = text.error;
        return read;
    }
    std::string_view rest = text.text;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        if (newline == std::string_view::npos) {
            // With "a\nb\nc" the lines are a and b, and c is the torn end.
            read.tornEnd = true;
            break;
        }
        std::string_view line = rest.substr(0, newline);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Empty lines are dropped, so they do not count towards the limits of TrimJournal either.
        if (!line.empty()) read.lines.emplace_back(line);
        rest.remove_prefix(newline + 1);
    }
    return read;
}

bool TrimJournal(const std::filesystem::path& file, std::size_t most, std::size_t keep, std::string& error) {
    JournalRead read = ReadJournal(file);
    if (!read.error.empty()) {
        error = read.error;
        return false;
    }
    if (read.lines.size() <= most) return true;
    // Without this bound the unsigned subtraction below would wrap when `keep` exceeds the number
    // of lines.
    if (keep > read.lines.size()) keep = read.lines.size();
    std::string kept;
    // With 10 lines and a `keep` of 4 this starts at index 6 and copies 6 to 9, still oldest
    // first.
    for (std::size_t i = read.lines.size() - keep; i < read.lines.size(); ++i) {
        kept += read.lines[i];
        kept += '\n';
    }
    // The new file sits beside the journal, since a rename cannot cross file systems.
    std::filesystem::path fresh = file;
    fresh += ".tmp";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("cannot create", fresh);
        return false;
    }
    const bool written = WriteAll(fd, kept) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        error = SystemError("cannot write", fresh);
        std::filesystem::remove(fresh, ec);
        return false;
    }
    std::filesystem::rename(fresh, file, ec);
    if (ec) {
        error = fmt::format("cannot replace {}: {}", file.string(), ec.message());
        std::filesystem::remove(fresh, ec);
        return false;
    }
    SyncFolder(file.parent_path());
    Log::Info("{}: kept the newest {} of {} lines", file.string(), keep, read.lines.size());
    return true;
}

}  // namespace platform
