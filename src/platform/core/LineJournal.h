#pragma once
// A journal: a text file of whole lines that only ever grows at its end, kept sound through crashes.
//
// Each line goes to the file in one write of the whole line with its newline, opened for appending,
// and is flushed to disk before Append answers. A process killed in the middle of that write leaves
// at most one torn line at the very end (no newline yet); reading skips it with a warning and keeps
// every line before it, and the next Append first ends the torn piece so that the new line stands
// on its own. Trimming writes the lines it keeps to a new file, flushes it and renames it over the
// journal, so the journal is always either the old file or the new one, never half of each.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JournalRead {
    std::vector<std::string> lines;  // every whole line, oldest first, without its newline
    bool tornEnd = false;            // the file ended inside a line, which was skipped
    std::string error;               // the file could not be read (a missing file is no error)
};

// The largest journal read: lines beyond it are taken as damage, not as data.
inline constexpr std::size_t kLargestJournal = 16 * 1024 * 1024;

// Appends `line` (which must hold no newline) with its newline; false with `error` when the line is
// not on disk.
bool AppendJournalLine(const std::filesystem::path& file, std::string_view line, std::string& error);

JournalRead ReadJournal(const std::filesystem::path& file);

// When the journal holds more than `most` lines, keeps the newest `keep` of them (write new, flush,
// rename). Answers whether the journal is sound afterwards; a failed trim leaves it untouched.
bool TrimJournal(const std::filesystem::path& file, std::size_t most, std::size_t keep, std::string& error);

}  // namespace platform
