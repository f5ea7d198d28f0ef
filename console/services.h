// Setting up and ending the console and command services.
// A seam of the dialogue: implemented for POSIX (console/posix/), for Win32
// (console/win32/) and, recording, for the tests (tests/support/fake_console).
#pragma once

#include <string>

namespace korvante {

// Decides whether standard output takes the screen's control and how it is
// buffered, starts following the window's size, names the console window
// (on Windows) and remembers where the suite's programs are looked up
// first. Called once, before anything is shown.
void start_services(const std::string& programs_folder);

// Writes out pending output, leaves the console as it was found (on
// Windows its window's title) and ends the program.
[[noreturn]] void exit_program(int status);

}  // namespace korvante
