// Setting up and ending the console and command services.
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
