#include "platform/core/Excerpt.h"

namespace platform {

std::string Excerpt(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    std::size_t counted = 0;
    while (end < text.size() && counted < characters) {
        ++end;
        // Continuation bytes (10xxxxxx) belong to the character before them.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++counted;
    }
    if (end >= text.size()) return std::string(text);
    return std::string(text.substr(0, end)) + "…";
}

}  // namespace platform
