/*
 * Keeps what follows the last slash of argv[0]; with no slash, all of it.
 */
#include "stand_in/program_word.h"

namespace korvante {

std::string posix_program_word(std::string_view argv0) {
  const std::size_t slash = argv0.rfind('/');
  return std::string(slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1));
}

}  // namespace korvante
