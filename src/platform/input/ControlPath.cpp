/*
 * Turns a binding path such as "<Gamepad>/leftStick/up" into the list of layout entries it names,
 * and an entry back into a path. ResolveControlPath splits the text at the first slash, picks the
 * device layouts from the left part, then goes through their controls, testing either a usage or,
 * segment by segment, a name pattern. Letter case does not matter in device, usage or control
 * names.
 */
#include "platform/input/ControlPath.h"

#include <fmt/format.h>

#include <cctype>

namespace platform {
namespace {

char Lower(char c) {
    // The cast matters because tolower is undefined for negative values, which a plain char may
    // hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Glob match of one path segment; '*' matches any run of characters.
bool SegmentMatches(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        // The full length is included so that a star can take the whole text or, when none is
        // left, nothing. "*Stick" matches "leftStick" once four characters are skipped.
        for (std::size_t skip = 0; skip <= text.size(); ++skip) {
            if (SegmentMatches(pattern.substr(1), text.substr(skip))) return true;
        }
        return false;
    }
    return !text.empty() && Lower(pattern.front()) == Lower(text.front()) &&
           SegmentMatches(pattern.substr(1), text.substr(1));
}

bool NameMatches(std::string_view pattern, std::string_view name) {
    for (;;) {
        const auto p = pattern.find('/');
        const auto n = name.find('/');
        if (!SegmentMatches(pattern.substr(0, p), name.substr(0, n))) return false;
        if (p == std::string_view::npos || n == std::string_view::npos)
            return p == std::string_view::npos && n == std::string_view::npos;
        pattern.remove_prefix(p + 1);
        name.remove_prefix(n + 1);
    }
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Either controls gets at least one entry or error says why not. Matches come in layout order,
// then index order.
ResolvedPath ResolveControlPath(std::string_view path) {
    ResolvedPath result;
    const auto slash = path.find('/');
    if (slash == std::string_view::npos || slash + 1 >= path.size()) {
        result.error = fmt::format("'{}' is not a control path: expected <Device>/control", path);
        return result;
    }
    const std::string_view device = path.substr(0, slash);
    const std::string_view control = path.substr(slash + 1);

    std::vector<DeviceLayout> layouts;
    if (device == "*") {
        for (int i = 0; i < kDeviceLayoutCount; ++i)
            layouts.push_back(static_cast<DeviceLayout>(i));
    } else if (device.size() > 2 && device.front() == '<' && device.back() == '>') {
        const auto layout = LayoutFromName(device.substr(1, device.size() - 2));
        if (!layout) {
            result.error = fmt::format("'{}': unknown device {}", path, device);
            return result;
        }
        layouts.push_back(*layout);
    } else {
        result.error = fmt::format("'{}': the device must be written <Device> or *", path);
        return result;
    }

    if (control.size() > 2 && control.front() == '{' && control.back() == '}') {
        const auto usage = UsageFromName(control.substr(1, control.size() - 2));
        if (!usage) {
            result.error = fmt::format("'{}': unknown usage {}", path, control);
            return result;
        }
        for (DeviceLayout l : layouts) {
            const auto& layout = GetLayout(l);
            for (int i = 0; i < layout.size(); ++i) {
                // Usages are bits, so a control with several roles is found by each of them.
                if (layout.controls[static_cast<std::size_t>(i)].usages & *usage)
                    result.controls.push_back({l, i});
            }
        }
    } else {
        for (DeviceLayout l : layouts) {
            const auto& layout = GetLayout(l);
            for (int i = 0; i < layout.size(); ++i) {
                if (NameMatches(control, layout.controls[static_cast<std::size_t>(i)].name))
                    result.controls.push_back({l, i});
            }
        }
    }
    // Catches well-formed paths that match nothing, such as "<Pen>/{Submit}", as no pen control
    // carries a usage.
    if (result.controls.empty()) result.error = fmt::format("'{}' names no control", path);
    return result;
}

std::string ControlPathOf(ControlRef ref) {
    const auto& layout = GetLayout(ref.layout);
    // An index outside the table, such as the −1 that Find returns, gives a readable "<Gamepad>/?"
    // instead of reading out of bounds.
    if (ref.control < 0 || ref.control >= layout.size()) return fmt::format("<{}>/?", LayoutName(ref.layout));
    return fmt::format("<{}>/{}", LayoutName(ref.layout),
                       layout.controls[static_cast<std::size_t>(ref.control)].name);
}

}  // namespace platform
