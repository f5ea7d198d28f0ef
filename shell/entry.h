// The launcher as a program: its options, its suite, then the menu. The
// entry of each platform hands in what differs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/suite.h"
#include "shell/options.h"

namespace korvante {

// What the entry of each platform hands in.
struct EntryFacts {
  // The suite root from KORVANTE_HOME (null when unset) and the current
  // directory (nothing when it cannot be had); nothing when the root
  // cannot be known.
  std::optional<std::string> (*suite_root)(const char* home, std::optional<std::string_view> current_directory);
  Suite (*suite_of)(std::string_view root);
  bool slash_help;  // "/?" asks for the help, as Windows programs take it
  HelpFacts help;
  std::string_view version;
  // Names the console window for the time the menu runs (Windows, whose
  // services put its title back at the end); null where nothing is named.
  void (*name_window)() = nullptr;
};

// Answers --help and --version without touching the screen or the
// window's title; else finds the suite, names the window, starts the
// console services and runs the menu. A transcript
// that standard output did not take is said on standard error at the end.
// The program's exit status.
int run_program(const std::vector<std::string>& arguments, const char* home,
                std::optional<std::string_view> current_directory, const EntryFacts& facts);

// The exit status of a session whose output was lost, as the core
// utilities give it.
inline constexpr int lost_output_status = 1;

}  // namespace korvante
