// Start-up of the POSIX side of the console services, one call per service.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace korvante::platform {

void start_screen();
void start_output();
void start_commands(const std::string& programs_folder);

// Calls `handler` on `signal`; a read or a write the signal falls on goes
// on where it was (SA_RESTART), rather than fail with EINTR.
void handle_signal(int signal, void (*handler)(int));

// The current directory; nothing when it cannot be had (its folder was
// removed, or is out of reach): a relative folder is then not known, and
// taking it from "/" instead would name another one.
std::optional<std::string> current_directory();

// Waits until `fd`, a descriptor left non-blocking by someone else, is
// ready for `events` (POLLIN, POLLOUT), rather than lose the bytes; false
// when it cannot be waited for.
bool wait_until_ready(int fd, short events);

// write(2) of all of `data`, retried on EINTR and short writes; false when
// the descriptor refuses it.
bool write_all(int fd, const char* data, std::size_t size);

}  // namespace korvante::platform
