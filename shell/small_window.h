// A window too small for the menu: its boxes would wrap into a broken
// picture, so the first screen says why.
#pragma once

#include <optional>
#include <string>

#include "console/screen.h"

namespace korvante {

// The size the menu needs: 80 columns, the console the suite's menu has
// always been drawn for (its boxes end at column 70), and 24 rows, below
// which its caption, at the top, scrolls away.
inline constexpr ScreenSize menu_size{80, 24};

// The line that tells a window narrower or shorter than the menu needs what
// it needs and what it has; nothing when the window is big enough or its
// size is not known.
std::optional<std::string> small_window_notice(std::optional<ScreenSize> size);

}  // namespace korvante
