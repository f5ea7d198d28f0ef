#include "shell/suite_root.h"

#include "text/characters.h"
#include "text/normalization.h"

namespace korvante {

std::string unknown_suite_root_refusal(std::string_view home) {
  return "korvante: KORVANTE_HOME da la carpeta de la suite «" + printable(home) +
         "» a partir de la carpeta actual, y la carpeta actual no se puede conocer (¿se ha borrado?). "
         "Arranque desde una carpeta que exista o dé una ruta absoluta.\n";
}

std::optional<std::string> suite_root_fault(std::string_view root) {
  if (const std::optional<CharacterFault> fault = first_character_fault(root)) {
    std::string words(character_fault_words(*fault));
    // When the root holds no plain space, the blank found is some other kind, and the reason says
    // so.
    if (fault == CharacterFault::blank && root.find(' ') == std::string_view::npos) words += " que no es un espacio";
    return "contiene " + words;
  }
  // NFC is tested only after every character passes, so a root gets a single reason.
  if (!is_nfc(root)) return std::string("no está escrita como Unicode la compone (NFC)");
  return std::nullopt;
}

std::optional<std::string> suite_root_refusal(std::string_view root, bool (*has_ansi_form)(std::string_view text)) {
  // Only what would split, reach the terminal or read as another matters
  // here: separators and the other characters of a path are the root's own.
  std::string why;
  if (const std::optional<std::string> fault = suite_root_fault(root)) {
    // A space or a control character splits the command lines; anything
    // else makes the folder read as another.
    const std::optional<CharacterFault> character = first_character_fault(root);
    // The first fault is read again to tell a split from a misreading: a control character splits,
    // and so does a blank when a plain space is present.
    const bool splits = character == CharacterFault::control ||
                        (character == CharacterFault::blank && root.find(' ') != std::string_view::npos);
    why = *fault + (splits ? ": no llegaría a los programas como una sola palabra" : ": se leería como otra carpeta");
  } else if (has_ansi_form != nullptr && !has_ansi_form(root)) {
    // Reached only when the root has no character or NFC fault, so the code page reason never
    // hides one of those.
    why = "contiene un carácter, " + written_out(first_character_without(root, has_ansi_form)) +
          ", que no está en la página de códigos ANSI de Windows: los programas recibirían otra carpeta";
  } else {
    return std::nullopt;
  }
  return "korvante: KORVANTE_HOME da la carpeta de la suite «" + printable(root) + "», que " + why +
         ". Elija otra carpeta.\n";
}

std::optional<std::string> launch_tag_refusal(std::string_view tag, bool (*has_ansi_form)(std::string_view text)) {
  // Without a code page test every tag is accepted.
  if (has_ansi_form == nullptr || has_ansi_form(tag)) return std::nullopt;
  return "korvante: la marca de arranque de esta compilación, «" + printable(tag) + "», tiene un carácter, " +
         written_out(first_character_without(tag, has_ansi_form)) +
         ", que no está en la página de códigos ANSI de Windows: los programas la recibirían cambiada y no "
         "arrancarían. Compile korvante con otra marca (KORVANTE_LAUNCH_TAG).\n";
}

}  // namespace korvante
