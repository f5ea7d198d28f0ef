/*
 * Matches an upper-cased line against the menu's entries in order; a line starting with "0" that
 * matches none ends the program.
 */
#include "shell/selection.h"

namespace korvante {

std::optional<Selection> select_module(std::string_view typed, std::span<const Method> entries) {
  for (const Method& entry : entries) {
    if (typed == entry.number || typed.find(entry.word) != std::string_view::npos) return Selection{&entry};
  }
  if (typed.starts_with('0')) return Selection{nullptr};
  return std::nullopt;
}

}  // namespace korvante
