#pragma once
// The title card the persistent scene shows under the menu: "齐天 Qitian" and the
// version, in ink on rice paper, over washes of distant ridges and mist and a vermilion sun. Drawn
// in screen space, filling any frame, behind everything else.

#include <string>

#include "platform/render/Renderer.h"

namespace content {

class TitleSplash : public platform::Renderer {
  public:
    static constexpr const char* kTitle = "齐天 Qitian";

    TitleSplash() { sortingOrder = -10000; }
    explicit TitleSplash(std::string version) : TitleSplash() { SetVersion(std::move(version)); }

    void SetVersion(std::string version);
    const std::string& version() const { return version_; }
    // The version line as drawn ("版本 0.1.0 · Version 0.1.0").
    const std::string& versionLine() const { return versionLine_; }

  protected:
    void Draw(platform::DrawContext& ctx, const platform::DrawPass& pass) override;
    bool TakesEffects() const override { return false; }

  private:
    void DrawRidge(platform::DrawContext& ctx, const platform::DrawPass& pass, float baseY, float height,
                   float phase, platform::Color ink) const;

    std::string version_;
    std::string versionLine_;
};

}  // namespace content
