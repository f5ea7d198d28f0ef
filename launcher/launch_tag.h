// The launch tag: the first argument of every method program's command
// line. The suite's programs refuse to run without it, so that they are
// started from the menu and not by hand. It is chosen when the launcher is
// built (KORVANTE_LAUNCH_TAG), and checked then: two characters, each
// outside ASCII, neither a blank, a control character nor an invisible one.
#pragma once

#include <string_view>

#include "launcher/launch_tag_value.h"

namespace korvante {

inline constexpr std::string_view launch_tag = KORVANTE_LAUNCH_TAG_UTF8;

}  // namespace korvante
