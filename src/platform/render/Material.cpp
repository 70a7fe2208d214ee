/*
 * Keeps keywords and property values in small vectors that are searched from front to back,
 * comparing names as exact text. The float and colour properties of both classes go through the
 * same find and set templates: a write replaces the entry in place or appends one, so a name
 * occurs at most once, and a read hands back the caller's fallback when there is no entry.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {

namespace {

// The pointer leads into the vector itself, so it holds only until the next append or clear; the
// callers here use it at once.
template <class Value>
Value* FindValue(std::vector<std::pair<std::string, Value>>& list, std::string_view name) {
    for (auto& [key, value] : list) {
        if (key == name) return &value;
    }
    return nullptr;
}

template <class Value>
const Value* FindValue(const std::vector<std::pair<std::string, Value>>& list, std::string_view name) {
    for (const auto& [key, value] : list) {
        if (key == name) return &value;
    }
    return nullptr;
}

template <class Value>
void SetValue(std::vector<std::pair<std::string, Value>>& list, std::string_view name, Value value) {
    if (Value* slot = FindValue(list, name)) {
        *slot = value;
        return;
    }
    // The name is copied into a string of its own, as the caller's view may not outlive the call.
    list.emplace_back(std::string(name), value);
}

}  // namespace

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) {}

void Material::EnableKeyword(std::string_view keyword) {
    // Checked first so that enabling twice does not grow the list.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::any_of(keywords_.begin(), keywords_.end(),
                       [keyword](const std::string& k) { return k == keyword; });
}

void Material::SetFloat(std::string_view name, float value) {
    SetValue(floats_, name, value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* v = FindValue(floats_, name);
    return v ? *v : fallback;
}

// Tells a property set to 0 from one never set, which GetFloat with its default fallback cannot.
bool Material::HasFloat(std::string_view name) const {
    return FindValue(floats_, name) != nullptr;
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    SetValue(colors_, name, value);
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetValue(floats_, name, value);
}

Color MaterialPropertyBlock::GetColor(std::string_view name, Color fallback) const {
    const Color* v = FindValue(colors_, name);
    return v ? *v : fallback;
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const float* v = FindValue(floats_, name);
    return v ? *v : fallback;
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return FindValue(colors_, name) != nullptr;
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return FindValue(floats_, name) != nullptr;
}

}  // namespace platform
