// Running a command line: one program, started directly, waited for.
// A seam of the dialogue: implemented for POSIX (console/posix/), for Win32
// (console/win32/) and, recording, for the tests (tests/support/fake_console).
#pragma once

#include <string>
#include <string_view>

namespace korvante {

enum class RunOutcome {
  ran,           // the program ran to its end; its exit status is its own
  not_found,     // no program of that name in the programs folder or along PATH
  cannot_start,  // found, but it could not be started
  signalled,     // ended by a signal
  crashed,       // ended abnormally, by an exception code (Windows)
};

struct CommandResult {
  RunOutcome outcome = RunOutcome::ran;
  // ran: the exit status; signalled: the signal; crashed: the exception code.
  unsigned status = 0;
  // cannot_start: why, in Spanish.
  std::string reason;

  friend bool operator==(const CommandResult&, const CommandResult&) = default;
};

// Splits `command_line` into words at runs of blanks, finds the program
// named by the first word (in the programs folder, then along PATH) and
// starts it with the others as its arguments, in the same terminal or
// console, process group and environment; waits for it to end. Output
// pending is written out first, and the terminal's settings (POSIX) or the
// console's modes (Windows) are put back after it. While it runs, the
// interrupt keys are the program's: when it ends by them (SIGINT or
// SIGQUIT; STATUS_CONTROL_C_EXIT on Windows) the launcher ends at once the
// same way; when it catches them and goes on, so does the launcher.
CommandResult run_command(std::string_view command_line);

}  // namespace korvante
