/*
 * Builds the launcher's Spanish messages for a program that did not finish its work, a refused or
 * overlong name, and what lies at a path. refusal_said_at_prompt joins the length check and the
 * name check into the one line a prompt prints.
 */
#include "launcher/failure_text.h"

#include <cstdio>

#include "text/characters.h"
#include "text/columns.h"

namespace korvante {

std::optional<std::string> failure_line(std::string_view command_line, const CommandResult& result) {
  // find_first_not_of gives npos for an empty or all-blank line; min clamps it to the size, so
  // substr yields an empty view instead of throwing.
  const std::size_t start = std::min(command_line.find_first_not_of(' '), command_line.size());
  const std::string_view rest = command_line.substr(start);
  // The word runs up to the first blank after the leading ones: "  ABACO x y" gives "ABACO"; with
  // no blank, the whole rest is the word.
  const std::string word(rest.substr(0, rest.find(' ')));
  switch (result.outcome) {
    case RunOutcome::ran: return std::nullopt;
    case RunOutcome::not_found: return word + ": no se encuentra el programa";
    case RunOutcome::cannot_start: return word + ": no se puede iniciar: " + result.reason;
    case RunOutcome::signalled: return word + ": terminó por la señal " + std::to_string(result.status);
    case RunOutcome::crashed: {
      char code[16];
      // The status is printed as at least eight uppercase hex digits, so a status of 255 gives
      // "0x000000FF".
      std::snprintf(code, sizeof code, "0x%08X", result.status);
      return word + ": terminó de forma anormal (" + code + ")";
    }
  }
  // Reached only for a value outside the named outcomes, like the returns after the other switches
  // here.
  return std::nullopt;
}

std::string name_fault_reason(std::string_view name, NameFault fault, const NameRules& rules) {
  const std::string quoted = "«" + printable(name) + "»";
  const auto contains = [&](CharacterFault what) {
    return quoted + " contiene " + std::string(character_fault_words(what));
  };
  switch (fault) {
    case NameFault::empty: return "el nombre está vacío";
    case NameFault::blank: return contains(CharacterFault::blank);
    case NameFault::slash: return quoted + " contiene una barra (/)";
    case NameFault::control: return contains(CharacterFault::control);
    case NameFault::invisible: return contains(CharacterFault::invisible);
    case NameFault::unassigned: return contains(CharacterFault::unassigned);
    case NameFault::looks_blank: return contains(CharacterFault::looks_blank);
    case NameFault::like_slash: return contains(CharacterFault::like_slash);
    case NameFault::like_backslash: return contains(CharacterFault::like_backslash);
    case NameFault::like_dot: return contains(CharacterFault::like_dot);
    case NameFault::not_composed: return quoted + " no está escrito como Unicode lo compone (NFC)";
    case NameFault::windows_character:
      return quoted + " contiene un carácter que Windows no admite en un nombre de archivo";
    case NameFault::undefined_byte:
      return quoted + " contiene un byte que la página de códigos ANSI de Windows no define";
    case NameFault::windows_device: return quoted + " es el nombre de un dispositivo de Windows";
    case NameFault::no_ansi_form: {
      const std::string_view character = first_without_ansi_form(name, rules);
      // An empty result drops the named part; otherwise the character, written out, stands between
      // commas after "carácter".
      const std::string named = character.empty() ? "" : ", " + written_out(character) + ",";
      return quoted + " contiene un carácter" + named +
             " que no está en la página de códigos ANSI de Windows: los programas lo recibirían como «?»";
    }
  }
  return quoted;
}

std::string too_long_reason(std::string_view name, std::size_t max_chars) {
  return "«" + printable(prefix_with_marks(name, max_chars)) + "…» tiene más de " + std::to_string(max_chars) +
         " caracteres";
}

std::optional<std::string> refusal_said_at_prompt(std::string_view typed, LineRead read, std::size_t max_chars,
                                                  const NameRules& rules) {
  // A line read as cut is refused for its length alone, before the name rules are asked.
  if (read == LineRead::cut) return "Nombre no válido: " + too_long_reason(typed, max_chars);
  const std::optional<NameFault> fault = name_fault(typed, rules);
  // Both a name without fault and an empty one give nothing, so a prompt that refuses an empty
  // line asks again without a message.
  if (!fault || fault == NameFault::empty) return std::nullopt;
  return "Nombre no válido: " + name_fault_reason(typed, *fault, rules);
}

std::string_view path_kind_reason(PathKind kind) {
  switch (kind) {
    case PathKind::nothing: return "no existe";
    case PathKind::readable_file: return "se puede leer";
    case PathKind::unreadable: return "no se puede leer";
    case PathKind::folder: return "es una carpeta";
    case PathKind::not_a_file: return "no es un archivo normal (es una FIFO, un dispositivo o un socket)";
    case PathKind::broken_link: return "es un enlace simbólico a nada";
    case PathKind::unknown: return "no se puede examinar";
  }
  return "no se puede examinar";
}

}  // namespace korvante
