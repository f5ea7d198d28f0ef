// Where the launcher's screens stand in a Windows console: its screen
// buffer (9001 rows by default on Windows 10) and the window that shows a
// part of it, decided apart from the console so that every case can be
// tried anywhere.
#pragma once

#include <cstdint>
#include <optional>

#include "console/screen.h"

namespace korvante {

// What GetConsoleScreenBufferInfo tells: the buffer's size and the window
// (srWindow: its first and last column and row in the buffer, inclusive).
struct ConsoleGeometry {
  int buffer_columns = 0;
  int buffer_rows = 0;
  int window_left = 0;
  int window_top = 0;
  int window_right = -1;
  int window_bottom = -1;
};

// The screen the layout is for: the window's size, what the user sees;
// nothing when the console tells no window.
std::optional<ScreenSize> window_size(const ConsoleGeometry& console);

// A buffer cell, counted from 0.
struct Cell {
  int column = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell for `column`, `row` (counted from 1): counted from the buffer's
// top-left cell, where clearing leaves the window, and only when it lies
// within the window's size; nothing otherwise.
std::optional<Cell> cursor_cell(const ConsoleGeometry& console, int column, int row);

// The cells clearing blanks: the whole buffer, not only what the window
// shows, so that no old line waits below it.
std::uint32_t cells_to_clear(const ConsoleGeometry& console);

}  // namespace korvante
