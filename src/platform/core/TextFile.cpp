/*
 * Loads a whole regular file into a string, up to a byte limit that the caller passes. The path is
 * checked in stages: its type, then its reported size, then the bytes actually read. Each refusal
 * returns early with ok still false and a message in error.
 */
#include "platform/core/TextFile.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace platform {
namespace {

// Uses the largest unit that divides n exactly, so a limit is not rounded: 2048 gives "2 KiB",
// while 1536 stays "1536 bytes".
std::string Bytes(std::size_t n) {
    if (n >= 1024 * 1024 && n % (1024 * 1024) == 0) return fmt::format("{} MiB", n / (1024 * 1024));
    if (n >= 1024 && n % 1024 == 0) return fmt::format("{} KiB", n / 1024);
    return fmt::format("{} bytes", n);
}

}  // namespace

TextFileRead ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    TextFileRead read;
    std::error_code ec;
    // Asked before opening: opening a pipe blocks until someone writes to it.
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        read.error = "no such file";
        return read;
    }
    if (ec) {
        read.error = fmt::format("cannot read the file ({})", ec.message());
        return read;
    }
    if (!fs::is_regular_file(status)) {
        read.error = "not a regular file";
        return read;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > maxBytes) {
        read.error =
            fmt::format("the file is {} bytes, more than the {} such a file may have", size, Bytes(maxBytes));
        return read;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        read.error = "cannot open the file";
        return read;
    }
    // Read in pieces and stop past the limit, so a file that grows while it is read is refused too.
    if (!ec) read.text.reserve(static_cast<std::size_t>(size));
    char piece[16 * 1024];
    // The last short piece makes read() fail but still leaves a count: 20000 bytes arrive as
    // 16384, then 3616, and a count of 0 ends the loop.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        read.text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (read.text.size() > maxBytes) {
            read.text.clear();
            read.error = fmt::format("the file is more than the {} such a file may have", Bytes(maxBytes));
            return read;
        }
    }
    // Reaching the end sets eof and fail, not bad.
    if (in.bad()) {
        read.text.clear();
        read.error = "cannot read the file";
        return read;
    }
    read.ok = true;
    return read;
}

}  // namespace platform
