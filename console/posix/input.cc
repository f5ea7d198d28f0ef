#include "console/input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/output.h"
#include "console/posix/platform.h"

namespace korvante {

namespace {

// One byte at a time: the suite's programs read the same standard input
// after the launcher, so it must not take any byte beyond the line's end.
int next_input_byte() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got == 0) return -1;
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && platform::wait_until_ready(STDIN_FILENO, POLLIN)) continue;
    return -1;
  }
}

ByteStream standard_input{next_input_byte};

}  // namespace

// What was printed is out before the launcher waits for the answer to it,
// wherever standard output goes: a prompt piped into tee shows.
LineRead read_line(std::string& line, std::size_t max_chars) {
  flush_output();
  return read_text_line(standard_input, line, max_chars);
}

}  // namespace korvante
