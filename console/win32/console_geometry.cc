#include "console/win32/console_geometry.h"

namespace korvante {

std::optional<ScreenSize> window_size(const ConsoleGeometry& console) {
  const int columns = console.window_right - console.window_left + 1;
  const int rows = console.window_bottom - console.window_top + 1;
  if (columns <= 0 || rows <= 0) return std::nullopt;
  return ScreenSize{columns, rows};
}

std::optional<Cell> cursor_cell(const ConsoleGeometry& console, int column, int row) {
  const std::optional<ScreenSize> window = window_size(console);
  if (!window || column < 1 || column > window->columns || row < 1 || row > window->rows) return std::nullopt;
  // A window can be no larger than its buffer; a console that says
  // otherwise gets no cell beyond the buffer.
  if (column > console.buffer_columns || row > console.buffer_rows) return std::nullopt;
  return Cell{column - 1, row - 1};
}

std::uint32_t cells_to_clear(const ConsoleGeometry& console) {
  if (console.buffer_columns <= 0 || console.buffer_rows <= 0) return 0;
  return static_cast<std::uint32_t>(console.buffer_columns) * static_cast<std::uint32_t>(console.buffer_rows);
}

}  // namespace korvante
