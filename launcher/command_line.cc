/*
 * Builds a child's command line by plain concatenation: ("P", "T", {"a", "b"}) gives "P Ta b", the
 * tag joined straight to the word's trailing blank.
 */
#include "launcher/command_line.h"

namespace korvante {

std::string command_line(std::string_view program_word, std::string_view tag,
                         std::initializer_list<std::string_view> arguments) {
  std::string line = bare_command_line(program_word);
  line += tag;
  for (std::string_view argument : arguments) {
    line += ' ';
    line += argument;
  }
  return line;
}

std::string bare_command_line(std::string_view program_word) { return std::string(program_word) + ' '; }

}  // namespace korvante
