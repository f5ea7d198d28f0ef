#include "shell/suite_root.h"

#include "text/characters.h"

namespace korvante {

std::string unknown_suite_root_refusal(std::string_view home) {
  return "korvante: KORVANTE_HOME da la carpeta de la suite «" + printable(home) +
         "» a partir de la carpeta actual, y la carpeta actual no se puede conocer (¿se ha borrado?). "
         "Arranque desde una carpeta que exista o dé una ruta absoluta.\n";
}

std::optional<std::string> suite_root_refusal(std::string_view root) {
  // Only what would split or reach the terminal matters here: separators
  // and the other characters of a path are the root's own.
  if (!has_blank_or_control(root)) return std::nullopt;
  const bool control = has_control_character(root);
  return "korvante: KORVANTE_HOME da la carpeta de la suite «" + printable(root) + "», que contiene " +
         (control ? "un carácter de control" : "un blanco") +
         ": no llegaría a los programas como una sola palabra. Elija otra carpeta.\n";
}

}  // namespace korvante
