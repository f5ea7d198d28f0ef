// A stand-in suite laid out in a folder of the user's choice, so that an
// installed launcher can be tried as the build's demo suite tries the built
// one. POSIX only: it links every word to the stand-in, where a Windows
// suite holds copies, which its build lays out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/program_words.h"

namespace korvante {

struct SuiteLayout {
  std::string root;                   // absolute, without a trailing slash
  std::vector<std::string> refusals;  // Spanish, one line each; empty when laid out
};

// Makes `root` (relative to `current_directory` unless absolute) a suite:
// the folder and its DATOS/ folder, created as needed, and in it every
// program word as a symbolic link to `stand_in`. A link that already points
// at the stand-in is kept, so laying out twice is harmless; anything else in
// a word's place is the user's and is left alone, refused. A root the
// launcher would refuse as KORVANTE_HOME on any system (a blank, a control
// character, one that reads as another: suite_root_fault) is refused,
// saying why, before anything is made; so is a relative root when the
// current directory cannot be had (nothing).
SuiteLayout lay_out_suite(std::string_view root, std::optional<std::string_view> current_directory,
                          const std::string& stand_in);

}  // namespace korvante
