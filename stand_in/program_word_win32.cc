/*
 * Cuts argv[0] after its last backslash, slash or colon, then drops one trailing .EXE or .COM
 * matched ignoring case; "C:abaco.Exe" gives "abaco".
 */
#include "stand_in/program_word.h"
#include "text/text.h"

namespace korvante {

std::string windows_program_word(std::string_view argv0) {
  const std::size_t separator = argv0.find_last_of("\\/:");
  std::string_view name = separator == std::string_view::npos ? argv0 : argv0.substr(separator + 1);
  for (std::string_view extension : {".EXE", ".COM"}) {
    if (ends_with_ignoring_case(name, extension)) {
      name.remove_suffix(extension.size());
      break;
    }
  }
  return std::string(name);
}

}  // namespace korvante
