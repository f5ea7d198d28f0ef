// What the launcher does with a console control event on Windows, decided
// apart from the console so that every case can be tried anywhere.
#pragma once

#include <cstdint>

namespace korvante {

// The console's events, with the values Windows gives them (CTRL_C_EVENT ...).
enum class ConsoleEvent : std::uint32_t { ctrl_c = 0, ctrl_break = 1, close = 2, logoff = 5, shutdown = 6 };

enum class InterruptAnswer {
  not_ours,     // the next handler, in the end the system's, acts on it
  programs,     // a program runs, or has just ended: it decides, the launcher goes on
  end_session,  // at the launcher's own prompts: it ends at once
};

// Ctrl-C and Ctrl-Break alike are the running program's, and still are for
// `late_ms` after it ended: the console hands each process the keys on a
// thread of its own, so the launcher may hear of them after the program
// that took them has gone. At the launcher's own prompts they end it.
// Closing the window, logging off and shutting down are left to the system.
inline constexpr std::uint64_t late_interrupt_ms = 500;
InterruptAnswer answer_console_event(std::uint32_t event, bool program_running, std::uint64_t ms_since_program_ended);

}  // namespace korvante
