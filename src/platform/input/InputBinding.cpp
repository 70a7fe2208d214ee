/*
 * Tests bindings against scheme names and masks, splitting each ';' list through one helper so
 * that both tests skip empty entries alike, and makes definition ids from a process-wide counter.
 */
#include "platform/input/InputBinding.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdint>

#include "platform/input/ControlPath.h"

namespace platform {
namespace {

template <class F>
bool AnyGroup(std::string_view groups, F&& f) {
    while (!groups.empty()) {
        const auto semi = groups.find(';');
        const std::string_view g = groups.substr(0, semi);
        if (!g.empty() && f(g)) return true;
        if (semi == std::string_view::npos) break;
        groups.remove_prefix(semi + 1);
    }
    return false;
}

}  // namespace

bool InputBinding::InGroup(std::string_view group) const {
    return AnyGroup(groups, [&](std::string_view g) { return EqualsIgnoreCase(g, group); });
}

bool InputBinding::Matches(const InputBinding& binding) const {
    // The stored path is compared, not the override, so a player's rebinding leaves the result
    // unchanged.
    if (!path.empty() && !EqualsIgnoreCase(path, binding.path)) return false;
    if (!action.empty() && !EqualsIgnoreCase(action, binding.action)) return false;
    if (!name.empty() && !EqualsIgnoreCase(name, binding.name)) return false;
    // A mask whose groups are just ";" is non-empty yet names no group, so it matches nothing.
    if (!groups.empty() && !AnyGroup(groups, [&](std::string_view g) { return binding.InGroup(g); }))
        return false;
    return true;
}

std::string GenerateInputId() {
    static std::atomic<std::uint64_t> counter{0};
    // splitmix64 spreads a counter into well-mixed bits: unique within the process, repeatable
    // from run to run.
    auto mix = [](std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    };
    // Counting starts at 1 because mix(0) is 0, which would make the first id all zeros.
    const std::uint64_t n = counter.fetch_add(1) + 1;
    const std::uint64_t a = mix(n * 0x9e3779b97f4a7c15ull);
    const std::uint64_t b = mix(a ^ n);
    // All 64 bits of a are printed, and each step from n to a is reversible, so different n give
    // different ids; b only fills the remaining digits.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xffff,
                       b >> 48, b & 0xffffffffffffull);
}

}  // namespace platform
