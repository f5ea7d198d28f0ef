#include "console/screen.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "console/posix/platform.h"

namespace korvante {

namespace {
// Whether standard output is a terminal that takes control sequences,
// decided once at start-up: a transcript in a file or a pipe, and the
// terminal it was started from, are left alone.
bool smart_terminal = false;
int screen_columns = 0;
int screen_rows = 0;

// Set by the handler when the window changes size; the next screen
// operation reads the size again, and nothing is redrawn on its own.
volatile sig_atomic_t size_changed = 0;

void on_window_change(int) { size_changed = 1; }

void read_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    screen_columns = size.ws_col;
    screen_rows = size.ws_row;
  }
}

// The size now: read again when the window changed since it was last read.
void follow_window() {
  if (size_changed == 0) return;
  size_changed = 0;
  read_size();
}

void send(std::string_view sequence) {
  if (!smart_terminal) return;
  platform::write_all(STDOUT_FILENO, sequence.data(), sequence.size());
}
}  // namespace

void platform::start_screen() {
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::strcmp(term, "dumb") == 0) return;
  if (isatty(STDOUT_FILENO) != 1) return;
  smart_terminal = true;
  // A prompt's read goes on where it was.
  platform::handle_signal(SIGWINCH, on_window_change);
  read_size();
}

std::optional<ScreenSize> screen_size() {
  follow_window();
  if (!smart_terminal || screen_columns <= 0 || screen_rows <= 0) return std::nullopt;
  return ScreenSize{screen_columns, screen_rows};
}

void clear_screen() { send("\x1b[H\x1b[2J"); }

void move_cursor(int column, int row) {
  follow_window();
  if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
  send("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

}  // namespace korvante
