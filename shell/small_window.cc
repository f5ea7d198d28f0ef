/*
 * Builds the notice for a window below menu_size: 70x30 gives "La ventana mide 70x30; el menú
 * necesita al menos 80x24."
 */
#include "shell/small_window.h"

namespace korvante {

std::optional<std::string> small_window_notice(std::optional<ScreenSize> size) {
  if (!size || (size->columns >= menu_size.columns && size->rows >= menu_size.rows)) return std::nullopt;
  auto dimensions = [](ScreenSize s) { return std::to_string(s.columns) + "x" + std::to_string(s.rows); };
  return "La ventana mide " + dimensions(*size) + "; el menú necesita al menos " + dimensions(menu_size) + ".\n";
}

}  // namespace korvante
