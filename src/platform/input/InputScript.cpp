#include "platform/input/InputScript.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool ParseNumber(std::string_view text, double& out) {
    const std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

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
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto fields = Fields(line);
        if (fields.empty()) continue;
        if (fields.size() != 3)
            return fail(fmt::format("expected 'seconds control down|up|value', found {} field{}",
                                    fields.size(), fields.size() == 1 ? "" : "s"));
        InputScriptEvent event;
        event.line = lineNumber;
        if (!ParseNumber(fields[0], event.time) || event.time < 0.0)
            return fail(fmt::format("'{}' is not a time in seconds (a number, 0 or more)", fields[0]));
        if (event.time < previousTime)
            return fail(
                fmt::format("time {} goes back before the previous line's {}", fields[0], previousTime));
        previousTime = event.time;

        std::string error;
        event.control = ResolveSingleControl(fields[1], error);
        if (!error.empty()) return fail(error);
        const ControlDef& def =
            GetLayout(event.control.layout).controls[static_cast<std::size_t>(event.control.control)];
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
            if (number < def.minValue || number > def.maxValue)
                return fail(fmt::format("value {} is outside {}'s range {} .. {}", v, fields[1], def.minValue,
                                        def.maxValue));
            event.value = static_cast<float>(number);
        } else {
            return fail(fmt::format("'{}' is not down, up or a number", v));
        }
        script.events.push_back(event);
    }
    result.script = std::move(script);
    return result;
}

InputScriptResult LoadInputScript(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        InputScriptResult result;
        result.error = "cannot open the input script";
        return result;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return ParseInputScript(content.str());
}

std::string InputScriptResult::Message(std::string_view fileName) const {
    if (ok()) return {};
    if (errorLine == 0) return fmt::format("{}: {}", fileName, error);
    return fmt::format("{}:{}: {}", fileName, errorLine, error);
}

}  // namespace platform
