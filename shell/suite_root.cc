#include "shell/suite_root.h"

#include "text/characters.h"

namespace korvante {

std::string unknown_suite_root_refusal(std::string_view home) {
  return "korvante: KORVANTE_HOME da la carpeta de la suite «" + printable(home) +
         "» a partir de la carpeta actual, y la carpeta actual no se puede conocer (¿se ha borrado?). "
         "Arranque desde una carpeta que exista o dé una ruta absoluta.\n";
}

std::optional<std::string> suite_root_refusal(std::string_view root, bool (*has_ansi_form)(std::string_view text)) {
  // Only what would split, reach the terminal or read as another matters
  // here: separators and the other characters of a path are the root's own.
  std::string what;
  if (const std::optional<CharacterFault> fault = first_character_fault(root)) {
    switch (*fault) {
      case CharacterFault::blank:
        what = root.find(' ') != std::string_view::npos ? "un blanco: no llegaría a los programas como una sola palabra"
                                                        : "un blanco que no es un espacio: se leería como otra carpeta";
        break;
      case CharacterFault::control:
        what = "un carácter de control: no llegaría a los programas como una sola palabra";
        break;
      case CharacterFault::invisible: what = "un carácter invisible: se leería como otra carpeta"; break;
    }
  } else if (has_ansi_form != nullptr && !has_ansi_form(root)) {
    what = "un carácter que no está en la página de códigos ANSI de Windows: los programas recibirían otra carpeta";
  } else {
    return std::nullopt;
  }
  return "korvante: KORVANTE_HOME da la carpeta de la suite «" + printable(root) + "», que contiene " + what +
         ". Elija otra carpeta.\n";
}

std::optional<std::string> launch_tag_refusal(std::string_view tag, bool (*has_ansi_form)(std::string_view text)) {
  if (has_ansi_form == nullptr || has_ansi_form(tag)) return std::nullopt;
  return "korvante: la marca de arranque de esta compilación, «" + printable(tag) +
         "», tiene un carácter que no está en la página de códigos ANSI de Windows: los programas la recibirían "
         "cambiada y no arrancarían. Compile korvante con otra marca (KORVANTE_LAUNCH_TAG).\n";
}

}  // namespace korvante
