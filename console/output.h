// Printed text, on standard output; complaints, on standard error.
// A seam of the dialogue: implemented for POSIX (console/posix/), for Win32
// (console/win32/) and, recording, for the tests (tests/support/fake_console).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvante {

// Writes `text` unchanged. On a POSIX terminal it is on the screen when
// this returns; otherwise (a file, a pipe, a Windows console) it is held
// until the next line is read, the next command, the next clearing or
// move of the cursor, a full buffer or the end of the program, so a
// transcript keeps the order of output and each prompt is out before its
// answer is awaited.
void print(std::string_view text);

// Writes `text` to standard error at once, after the pending output.
void print_error(std::string_view text);

// Writes out whatever output is pending.
void flush_output();

// Why standard output did not take what was printed, in Spanish, the first
// time it refused (a full disk, a closed output, a pipe nobody reads any
// more); nothing while all of it went out. Printing goes on after such a
// failure: the programs' work is the user's, whatever the transcript.
std::optional<std::string> output_failure();

}  // namespace korvante
