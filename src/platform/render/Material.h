#pragma once
// Materials and per-renderer overrides.
//
// A Material is a named look ("Sprites/Default") with shader keywords and float properties. Renderers
// share a material until game code asks a renderer for its own copy (Renderer::GetMaterial()). The
// built-in look understands:
//   keyword "ENABLE_EFFECT"   switches the charge glow on
//   "_ChargeProgress" 0..1    how far the colours brighten towards the glow colour, and the halo
//   "_ColorMode" 0..3         the glow colour: gold, flame, azure, spirit white
//
// A MaterialPropertyBlock holds named values for one renderer alone, so that shared materials never
// change: "_Color" multiplies the renderer's colours, "_BlurAmount" smears it (world units), "_Flash"
// 0..1 pulls its colours towards white (a struck fighter's flash; near-black ink cannot be
// brightened by multiplying).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

namespace material {
inline constexpr std::string_view kDefaultShader = "Sprites/Default";
inline constexpr std::string_view kEnableEffect = "ENABLE_EFFECT";
inline constexpr std::string_view kChargeProgress = "_ChargeProgress";
inline constexpr std::string_view kColorMode = "_ColorMode";
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kBlurAmount = "_BlurAmount";
inline constexpr std::string_view kFlash = "_Flash";
}  // namespace material

class Material {
  public:
    explicit Material(std::string shaderName = std::string(material::kDefaultShader));

    const std::string& shader() const { return shader_; }
    // The copy keeps the shader, keywords and properties; changes to it leave this one alone.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetFloat(std::string_view name, float value);
    // `fallback` when the property was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;

  private:
    std::string shader_;
    std::vector<std::string> keywords_;
    std::vector<std::pair<std::string, float>> floats_;
};

class MaterialPropertyBlock {
  public:
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool IsEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }

  private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace platform
