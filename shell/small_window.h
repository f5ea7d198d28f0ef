// A window too small for the menu: its boxes would wrap into a broken
// picture, so the first screen says why.
#pragma once

#include <optional>
#include <string>

#include "console/screen.h"

namespace korvante {

// The size the menu needs: its boxes are 72 columns wide with their
// margin, and it takes 24 rows before its last lines scroll away.
inline constexpr ScreenSize menu_size{80, 24};

// The line that tells a window narrower or shorter than the menu needs what
// it needs and what it has; nothing when the window is big enough or its
// size is not known.
std::optional<std::string> small_window_notice(std::optional<ScreenSize> size);

}  // namespace korvante
