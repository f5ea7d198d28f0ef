/*
 * Only Ctrl-C and Ctrl-Break are answered. One that arrives 499 ms after a program ended is the
 * program's, while one at 500 ms ends the session.
 */
#include "console/win32/interrupt.h"

namespace korvante {

InterruptAnswer answer_console_event(std::uint32_t event, bool program_running, std::uint64_t ms_since_program_ended) {
  if (event != static_cast<std::uint32_t>(ConsoleEvent::ctrl_c) &&
      event != static_cast<std::uint32_t>(ConsoleEvent::ctrl_break)) {
    return InterruptAnswer::not_ours;
  }
  if (program_running || ms_since_program_ended < late_interrupt_ms) return InterruptAnswer::programs;
  return InterruptAnswer::end_session;
}

}  // namespace korvante
