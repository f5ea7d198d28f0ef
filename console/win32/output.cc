#include "console/output.h"

#include <algorithm>
#include <string>

#include "console/win32/platform.h"
#include "console/win32/system_error_text.h"
#include "text/text.h"
#include "text/utf16.h"

namespace korvante {

namespace {

// A standard stream: a console takes UTF-16, so that what it shows does
// not depend on its code page; anything else takes UTF-8 bytes, each line
// feed written as CR LF as a Windows text-mode stream writes it.
struct Stream {
  HANDLE handle = nullptr;
  bool console = false;
};

Stream output, errors;
// What is printed waits here, in UTF-8, until it is written out: on a
// console too, where each write is a round trip to the console (and under
// Wine a redraw on the terminal), so that a screen goes out in one write
// rather than one for each of its pieces.
std::string pending;
constexpr std::size_t buffer_size = 4096;
// WriteConsoleW of older Windows takes no more than a few kilobytes at once.
constexpr std::size_t console_chunk = 4096;

Stream stream_of(DWORD which) {
  const HANDLE handle = platform::standard_handle(which);
  return {handle, platform::is_console(handle)};
}

bool write_to_console(HANDLE console, std::string_view text) {
  const std::wstring units = platform::wide(text);
  for (std::size_t at = 0; at < units.size();) {
    std::size_t count = std::min(console_chunk, units.size() - at);
    // Never half a surrogate pair at the end of a piece.
    if (count < units.size() - at && is_high_surrogate(units[at + count - 1])) --count;
    DWORD written = 0;
    if (!WriteConsoleW(console, units.data() + at, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
      return false;
    }
    at += written;
  }
  return true;
}

// Whether all of `text` went out; a stream that is not there takes nothing.
bool write_to(const Stream& stream, std::string_view text) {
  if (stream.handle == nullptr) return text.empty();
  if (stream.console) return write_to_console(stream.handle, text);
  const std::string bytes = with_crlf_line_ends(text);
  return platform::write_all(stream.handle, bytes.data(), bytes.size());
}

std::optional<std::string> failure;

void note_failure() {
  if (failure) return;
  failure =
      output.handle == nullptr ? std::string("no hay salida estándar") : platform::spanish_error_text(GetLastError());
}

}  // namespace

bool platform::write_all(HANDLE handle, const char* data, std::size_t size) {
  constexpr std::size_t largest_piece = 1 << 20;  // WriteFile's count is a DWORD: a MiB at a time
  while (size > 0) {
    const DWORD piece = static_cast<DWORD>(std::min(size, largest_piece));
    DWORD written = 0;
    // A closed pipe or a full disk: what is printed is then lost, but the
    // dialogue and its programs go on to the end of the input.
    if (!WriteFile(handle, data, piece, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

void platform::start_output() {
  output = stream_of(STD_OUTPUT_HANDLE);
  errors = stream_of(STD_ERROR_HANDLE);
}

void print(std::string_view text) {
  if (output.handle == nullptr) {
    if (!text.empty()) note_failure();
    return;
  }
  pending += text;
  if (pending.size() >= buffer_size) flush_output();
}

void print_error(std::string_view text) {
  flush_output();
  write_to(errors, text);
}

void flush_output() {
  if (pending.empty()) return;
  if (!write_to(output, pending)) note_failure();
  pending.clear();
}

std::optional<std::string> output_failure() { return failure; }

}  // namespace korvante
