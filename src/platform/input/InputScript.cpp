/*
 * Reads timed input from text into a list of events in time order. Each line is cut at its
 * comment, split into three fields and checked for time, control and value in that order; the
 * first fault ends the parse, and a script is handed out only when all lines pass. Paths are
 * resolved while parsing, so a wrong one is reported with its line before the run starts. The
 * input system uses the same resolving function for virtual presses.
 */
#include "platform/input/InputScript.h"

#include <fmt/format.h>

#include "platform/core/Excerpt.h"
#include "platform/core/PlainNumber.h"
#include "platform/core/TextFile.h"

namespace platform {
namespace {

// '\r' counts as a blank, so CR LF files need no treatment of their own. The fields are views into
// `line`.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Blanks at the end of a line would otherwise add an empty field and spoil the count of
        // three.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// On failure `out` keeps its old value.
bool ParseNumber(std::string_view text, double& out) {
    const auto number = ParsePlainDecimal(text);
    if (number) out = *number;
    return number.has_value();
}

// A control path longer than this names no control; it is refused before it is echoed.
constexpr std::size_t kLongestControlPath = kExcerptCharacters;

}  // namespace

// Success is told by `error` staying empty, and it is not cleared here, so the caller must pass an
// empty string. A path that matches several controls is refused with their number.
ControlRef ResolveSingleControl(std::string_view path, std::string& error) {
    auto resolved = ResolveControlPath(path);
    if (!resolved.ok()) {
        error = resolved.error;
        return {};
    }
    if (resolved.controls.size() != 1) {
        error = fmt::format("'{}' names {} controls; name exactly one", path, resolved.controls.size());
        return {};
    }
    return resolved.controls.front();
}

InputScriptResult ParseInputScript(std::string_view text) {
    InputScriptResult result;
    InputScript script;
    int lineNumber = 0;
    double previousTime = 0.0;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Stamps the line being read at the moment of the call.
    auto fail = [&](std::string what) {
        result.errorLine = lineNumber;
        result.error = std::move(what);
        return result;
    };
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Cut before splitting, so "1.25 <Keyboard>/d up # let go" still has three fields.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto fields = Fields(line);
        if (fields.empty()) continue;
        if (fields.size() != 3)
            return fail(fmt::format("expected 'seconds control down|up|value', found {} field{}",
                                    fields.size(), fields.size() == 1 ? "" : "s"));
        InputScriptEvent event;
        event.line = lineNumber;
        if (!ParseNumber(fields[0], event.time) || event.time < 0.0)
            return fail(fmt::format("'{}' is not a time in seconds (a plain decimal, 0 or more)",
                                    Excerpt(fields[0])));
        // Equal times are allowed, so two keys can go down together. Playback relies on this
        // order: it stops at the first event that is not due yet.
        if (event.time < previousTime)
            return fail(fmt::format("time {} goes back before the previous line's {}", Excerpt(fields[0]),
                                    previousTime));
        previousTime = event.time;

        if (fields[1].size() > kLongestControlPath)
            return fail(fmt::format("'{}' is too long to be a control path", Excerpt(fields[1])));
        std::string error;
        event.control = ResolveSingleControl(fields[1], error);
        if (!error.empty()) return fail(error);
        const ControlDef& def =
            GetLayout(event.control.layout).controls[static_cast<std::size_t>(event.control.control)];
        // An event carries a single float, so a whole stick is refused while its x or y passes.
        if (def.kind != ControlKind::Button && def.kind != ControlKind::Axis)
            return fail(
                fmt::format("'{}' has several axes; write one of them, e.g. {}/x", fields[1], fields[1]));

        const std::string_view v = fields[2];
        double number = 0.0;
        if (v == "down") {
            event.value = 1.0f;
        } else if (v == "up") {
            event.value = 0.0f;
        } else if (ParseNumber(v, number)) {
            // Tested as a double, before the value is narrowed to float. On an axis that runs from
            // -1 to 1, -0.8 passes and 1.5 is refused; "down" and "up" skip this test.
            if (number < def.minValue || number > def.maxValue)
                return fail(fmt::format("value {} is outside {}'s range {} .. {}", Excerpt(v), fields[1],
                                        def.minValue, def.maxValue));
            event.value = static_cast<float>(number);
        } else {
            return fail(fmt::format("'{}' is not down, up or a number", Excerpt(v)));
        }
        script.events.push_back(event);
    }
    result.script = std::move(script);
    return result;
}

// A file that cannot be read leaves `errorLine` at 0, and Message then names the file alone.
InputScriptResult LoadInputScript(const std::string& fileName) {
    TextFileRead file = ReadTextFile(fileName, kLargestInputScript);
    if (!file.ok) {
        InputScriptResult result;
        result.error = "cannot open the input script: " + file.error;
        return result;
    }
    return ParseInputScript(file.text);
}

std::string InputScriptResult::Message(std::string_view fileName) const {
    if (ok()) return {};
    if (errorLine == 0) return fmt::format("{}: {}", fileName, error);
    return fmt::format("{}:{}: {}", fileName, errorLine, error);
}

}  // namespace platform
