// The terminal screen: clearing and placing the cursor. Both act on
// standard output, and only when it is a terminal that takes them (on
// Windows, a console): with standard output in a file or a pipe, or a
// dumb terminal, they do nothing, so that a transcript holds no control
// sequence and the terminal a scripted run was started from is left alone.
// The size is the window's as it is now (on Windows, not its buffer's),
// never one remembered from start-up: a window made larger or smaller
// while the launcher runs is drawn in as large as it has become.
// Implemented in console/posix/screen.cc and console/win32/screen.cc, and
// recorded by the fake console of the tests.
#pragma once

#include <optional>

namespace korvante {

struct ScreenSize {
  int columns = 0;
  int rows = 0;

  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The screen's size now; nothing with no terminal, a dumb one, or one that
// does not tell.
std::optional<ScreenSize> screen_size();

// Blanks the whole screen, as large as it is now, and puts the cursor in
// column 1, row 1.
void clear_screen();

// Moves the cursor to `column`, `row` (counted from 1) when that cell lies
// on the screen as large as it is now; otherwise does nothing.
void move_cursor(int column, int row);

}  // namespace korvante
