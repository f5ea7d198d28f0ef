#include "console/screen.h"

#include "console/win32/platform.h"

namespace korvante {

namespace {
// The console's screen buffer when standard output is one, and the
// colours of start-up, which a cleared screen takes.
HANDLE screen = nullptr;
WORD blank_attribute = 0;
}  // namespace

void platform::start_screen() {
  const HANDLE output = standard_handle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (output == nullptr || !GetConsoleScreenBufferInfo(output, &info)) return;
  screen = output;
  blank_attribute = info.wAttributes;
}

// The buffer's size now: a maximized window, or a terminal tab made
// larger, grows it while the launcher runs.
std::optional<ScreenSize> screen_size() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen == nullptr || !GetConsoleScreenBufferInfo(screen, &info)) return std::nullopt;
  if (info.dwSize.X <= 0 || info.dwSize.Y <= 0) return std::nullopt;
  return ScreenSize{info.dwSize.X, info.dwSize.Y};
}

// The whole buffer, not only the part that shows in the window.
void clear_screen() {
  const std::optional<ScreenSize> size = screen_size();
  if (!size) return;
  const DWORD cells = static_cast<DWORD>(size->columns) * static_cast<DWORD>(size->rows);
  const COORD top_left{0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterW(screen, L' ', cells, top_left, &written);
  FillConsoleOutputAttribute(screen, blank_attribute, cells, top_left, &written);
  SetConsoleCursorPosition(screen, top_left);
}

void move_cursor(int column, int row) {
  const std::optional<ScreenSize> size = screen_size();
  if (!size || column < 1 || column > size->columns || row < 1 || row > size->rows) return;
  SetConsoleCursorPosition(screen, COORD{static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1)});
}

}  // namespace korvante
