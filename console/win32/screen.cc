#include "console/screen.h"

#include "console/output.h"
#include "console/win32/console_geometry.h"
#include "console/win32/platform.h"

namespace korvante {

namespace {
// The console's screen buffer when standard output is one, and the
// colours of start-up, which a cleared screen takes.
HANDLE screen = nullptr;
WORD blank_attribute = 0;

// The buffer and its window now: a maximized window, or a terminal tab
// made larger, grows them while the launcher runs.
std::optional<ConsoleGeometry> geometry() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen == nullptr || !GetConsoleScreenBufferInfo(screen, &info)) return std::nullopt;
  return ConsoleGeometry{info.dwSize.X,     info.dwSize.Y,       info.srWindow.Left,
                         info.srWindow.Top, info.srWindow.Right, info.srWindow.Bottom};
}
}  // namespace

void platform::start_screen() {
  const HANDLE output = standard_handle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (output == nullptr || !GetConsoleScreenBufferInfo(output, &info)) return;
  screen = output;
  blank_attribute = info.wAttributes;
}

// The window's size, not the buffer's: with a buffer taller than its
// window the menu still needs the window's rows.
std::optional<ScreenSize> screen_size() {
  const std::optional<ConsoleGeometry> console = geometry();
  return console ? window_size(*console) : std::nullopt;
}

// The whole buffer, not only the part that shows in the window; the
// cursor at the top-left cell brings the window to the buffer's top, so
// that the positions of the screen that follows, counted from there, are
// the window's.
void clear_screen() {
  // What was printed before goes out first, to be cleared.
  flush_output();
  const std::optional<ConsoleGeometry> console = geometry();
  if (!console) return;
  const DWORD cells = cells_to_clear(*console);
  const COORD top_left{0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterW(screen, L' ', cells, top_left, &written);
  FillConsoleOutputAttribute(screen, blank_attribute, cells, top_left, &written);
  SetConsoleCursorPosition(screen, top_left);
}

void move_cursor(int column, int row) {
  // What was printed before stands where the cursor was.
  flush_output();
  const std::optional<ConsoleGeometry> console = geometry();
  if (!console) return;
  if (const std::optional<Cell> cell = cursor_cell(*console, column, row)) {
    SetConsoleCursorPosition(screen, COORD{static_cast<SHORT>(cell->column), static_cast<SHORT>(cell->row)});
  }
}

}  // namespace korvante
