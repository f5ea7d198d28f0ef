// Which entry of the main menu a typed line chooses.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "launcher/method_runner.h"

namespace korvante {

// What a line typed at the main menu chooses.
struct Selection {
  const Method* method;  // the entry chosen; null when the line ends the program
};

// `typed` is the line already upper-cased, `entries` the menu's in their
// order. The first rule that applies wins: an entry's number equal to the
// whole line, or its word anywhere in it; else a line beginning with "0"
// ends the program. Nothing when no rule applies (the menu is drawn again).
std::optional<Selection> select_module(std::string_view typed, std::span<const Method> entries);

}  // namespace korvante
