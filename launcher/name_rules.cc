#include "launcher/name_rules.h"

#include <array>

#include "text/characters.h"
#include "text/normalization.h"
#include "text/text.h"
#include "text/utf8.h"

namespace korvante {

namespace {

bool is_windows_character(char c) {
  constexpr std::string_view refused = "\\:*?\"<>|";
  return refused.find(c) != std::string_view::npos;
}

// Windows opens a device, not a file, for these names whatever extension
// follows them: \KORVANTE\DATOS\CON.ddf is the console.
bool is_windows_device(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  upper_case_in_place(stem);
  static constexpr std::array<std::string_view, 6> bare = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (std::string_view device : bare) {
    if (stem == device) return true;
  }
  if (stem.size() < 4 || (stem.compare(0, 3, "COM") != 0 && stem.compare(0, 3, "LPT") != 0)) return false;
  const std::string_view number = std::string_view(stem).substr(3);
  // COM1-COM9, and the superscript digits ¹ ² ³ that Windows also takes.
  return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "¹" || number == "²" ||
         number == "³";
}

NameFault name_fault_of(CharacterFault fault) {
  switch (fault) {
    case CharacterFault::control: return NameFault::control;
    case CharacterFault::blank: return NameFault::blank;
    case CharacterFault::unassigned: return NameFault::unassigned;
    case CharacterFault::invisible: return NameFault::invisible;
    case CharacterFault::looks_blank: return NameFault::looks_blank;
    case CharacterFault::like_slash: return NameFault::like_slash;
    case CharacterFault::like_backslash: return NameFault::like_backslash;
    case CharacterFault::like_dot: return NameFault::like_dot;
  }
  return NameFault::control;
}

}  // namespace

const NameRules NameRules::posix{NameRules::System::posix, nullptr};
const NameRules NameRules::windows{NameRules::System::windows, nullptr};

std::optional<NameFault> name_fault(std::string_view name, const NameRules& rules) {
  if (name.empty()) return NameFault::empty;
  const bool windows = rules.system == NameRules::System::windows;
  for (const Character& character : Characters(name)) {
    if (const std::optional<CharacterFault> fault = character_fault(character)) return name_fault_of(*fault);
    if (character.bytes.front() == '/') return NameFault::slash;
    if (windows && is_windows_character(character.bytes.front())) return NameFault::windows_character;
  }
  if (!is_nfc(name)) return NameFault::not_composed;
  if (windows) {
    // A Windows file name is UTF-16: bytes that are not UTF-8, which the
    // code page they came in left undefined, cannot reach a program, nor
    // the disk, as they were typed.
    if (!is_valid_utf8(name)) return NameFault::undefined_byte;
    if (is_windows_device(name)) return NameFault::windows_device;
  }
  if (rules.has_ansi_form != nullptr && !rules.has_ansi_form(name)) return NameFault::no_ansi_form;
  return std::nullopt;
}

std::string_view first_without_ansi_form(std::string_view name, const NameRules& rules) {
  if (rules.has_ansi_form == nullptr) return {};
  return first_character_without(name, rules.has_ansi_form);
}

}  // namespace korvante
