#pragma once
// The game's icon, drawn by the game: the staff fighter in ink, striding on a dark ground under a
// vermilion sun, the gold staff raised across the rice-paper disc and out over its gold rim. One
// list of shapes makes the desktop icons (PNG at every usual size and an SVG) and the window icon.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/VectorIcon.h"

namespace content {

// The sizes of the desktop's icon theme folders (share/icons/hicolor/<n>x<n>/apps).
inline constexpr std::array<int, 7> kIconSizes{16, 32, 48, 64, 128, 256, 512};

std::shared_ptr<const platform::VectorIcon> GameIcon();

// Writes the icon in the icon theme's layout under `dir`: hicolor/<n>x<n>/apps/<appId>.png for each
// of kIconSizes and hicolor/scalable/apps/<appId>.svg. False with `error` set on the first failure.
bool RenderGameIcons(const std::filesystem::path& dir, std::string_view appId, std::string& error);

}  // namespace content
