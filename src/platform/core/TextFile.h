#pragma once
// Reading a data file that someone named (an input script, an animation file): only a regular file,
// and only up to a size the caller can use. A device such as /dev/zero, a pipe that never ends or a
// file of gigabytes is refused with a message instead of blocking the start or running out of memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct TextFileRead {
    bool ok = false;
    std::string text;   // the whole file when ok
    std::string error;  // otherwise: what is wrong, e.g. "not a regular file"
};

TextFileRead ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace platform
