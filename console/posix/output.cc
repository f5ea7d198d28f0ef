/*
 * Sends printed text straight to standard output on a terminal and otherwise gathers it in
 * pending, as start_output decides. pending goes out once it reaches buffer_size or when
 * flush_output is called, and print_error flushes it first, so standard error keeps its place
 * after earlier output. Only the first failure's text is kept, and printing goes on after it.
 */
#include "console/output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/posix/platform.h"
#include "console/posix/system_error_text.h"

namespace korvante {

namespace {
// Until start_output runs, text goes straight out.
bool unbuffered = true;
std::string pending;
constexpr std::size_t buffer_size = 4096;
std::optional<std::string> failure;

void write_out(std::string_view text) {
  if (!platform::write_all(STDOUT_FILENO, text.data(), text.size()) && !failure) {
    failure = platform::spanish_error_text(errno);
  }
}
}  // namespace

bool platform::wait_until_ready(int fd, short events) {
  pollfd ready{fd, events, 0};
  // A timeout of -1 waits without limit; EINTR counts as ready, so the caller simply tries its
  // write again.
  return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

bool platform::write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_ready(fd, POLLOUT)) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void platform::start_output() { unbuffered = isatty(STDOUT_FILENO) == 1; }

void print(std::string_view text) {
  if (unbuffered) {
    write_out(text);
    return;
  }
  pending.append(text);
  // With 4000 bytes pending, printing 200 more makes 4200, and all of it is written at once.
  if (pending.size() >= buffer_size) flush_output();
}

void print_error(std::string_view text) {
  flush_output();
  // A failure on standard error is not recorded in failure.
  platform::write_all(STDERR_FILENO, text.data(), text.size());
}

void flush_output() {
  if (pending.empty()) return;
  write_out(pending);
  pending.clear();
}

std::optional<std::string> output_failure() { return failure; }

}  // namespace korvante
