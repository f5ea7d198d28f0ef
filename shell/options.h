// The few options the launcher answers, as every Linux program does, and
// on Windows as its programs do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvante {

enum class Request {
  menu,     // no option asked for anything: the menu, as always
  help,     // -h or --help, and on Windows /? too
  version,  // --version
};

// What the launcher's arguments (its own name left out) ask for: the first
// of them that is an option it answers decides; every other argument is
// ignored, as it always was. `slash_help`: "/?" asks for the help too.
Request requested(const std::vector<std::string>& arguments, bool slash_help);

// What the help says that differs by platform.
struct HelpFacts {
  std::string_view default_root;  // where the suite lies when KORVANTE_HOME is unset
  std::string_view help_options;  // the spellings of the help option, as listed
  std::string_view manual;        // where the manual is to be read
};

// The usage text for --help: what the launcher is, where the suite lies,
// its options, and where the manual is.
std::string help_text(const HelpFacts& facts);

// The line --version prints: the program's name and its version
// ("korvante 0.1.0"), as the launcher and the stand-in tell it.
std::string version_text(std::string_view program, std::string_view version);

}  // namespace korvante
