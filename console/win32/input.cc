#include "console/input.h"

#include <optional>

#include "console/output.h"
#include "console/win32/console_input.h"
#include "console/win32/platform.h"

namespace korvante {

namespace {

HANDLE input = nullptr;

// One byte at a time: the suite's programs read the same standard input
// after the launcher, so it must not take any byte beyond the line's end.
int next_file_byte() {
  unsigned char byte = 0;
  DWORD got = 0;
  if (input == nullptr || !ReadFile(input, &byte, 1, &got, nullptr) || got == 0) return -1;
  return byte;
}

// A line of the console as it typed it, UTF-16 whatever its code page.
std::optional<std::size_t> read_console(char16_t* units, std::size_t room) {
  DWORD got = 0;
  if (!ReadConsoleW(input, units, static_cast<DWORD>(room), &got, nullptr)) return std::nullopt;
  return got;
}

std::optional<Utf16Input> console_input;
ByteStream standard_input{[]() -> int { return console_input ? console_input->next_byte() : next_file_byte(); }};

}  // namespace

void platform::start_input() {
  input = standard_handle(STD_INPUT_HANDLE);
  if (is_console(input)) {
    // A read cut short by the interrupt keys: their handler routine is
    // ending the launcher, with the code they give.
    console_input.emplace(read_console, platform::end_by_interrupt);
  } else {
    // A script piped in may have been saved by an older editor in the
    // ANSI code page; the console's lines come as UTF-16 whatever it is.
    standard_input.decode_line = outside_text();
  }
}

// What was printed is out before the launcher waits for the answer to it,
// wherever standard output goes: a prompt piped into a transcript shows,
// and the interrupt keys at a prompt, which end the launcher at once,
// lose nothing of it.
LineRead read_line(std::string& line, std::size_t max_chars) {
  flush_output();
  return read_text_line(standard_input, line, max_chars);
}

}  // namespace korvante
