/*
 * Checks characters against the generated table of refused code points, and renders text so that
 * suspect characters show as escapes. character_fault looks each code point up in
 * unicode::refused_characters. first_character_fault and first_character_without walk a text with
 * Characters and stop at the first hit. printable combines those faults with the NFC check from
 * text/normalization.h.
 */
#include "text/characters.h"

#include <cstdio>

#include "text/normalization.h"
#include "text/unicode_tables.h"

namespace korvante {

std::optional<CharacterFault> character_fault(const Character& character) {
  if (!character.point) return std::nullopt;
  const unicode::RefusedRange* refused = unicode::find_range(unicode::refused_characters, *character.point);
  if (refused == nullptr) return std::nullopt;
  return refused->fault;
}

std::optional<CharacterFault> first_character_fault(std::string_view text) {
  for (const Character& character : Characters(text)) {
    if (const std::optional<CharacterFault> fault = character_fault(character)) return fault;
  }
  return std::nullopt;
}

std::string_view character_fault_words(CharacterFault fault) {
  switch (fault) {
    case CharacterFault::control: return "un carácter de control";
    case CharacterFault::blank: return "un blanco";
    case CharacterFault::unassigned: return "un carácter que Unicode no asigna";
    case CharacterFault::invisible: return "un carácter invisible";
    case CharacterFault::looks_blank: return "un carácter que parece un blanco";
    case CharacterFault::like_slash: return "un carácter que se confunde con «/»";
    case CharacterFault::like_backslash: return "un carácter que se confunde con «\\»";
    case CharacterFault::like_dot: return "un carácter que se confunde con «.»";
  }
  // Reached only when fault holds a value outside the enumerators, since each of the eight listed
  // cases returns.
  return "un carácter de control";
}

std::string_view first_character_without(std::string_view text, bool (*has_form)(std::string_view character)) {
  for (const Character& character : Characters(text)) {
    if (!has_form(character.bytes)) return character.bytes;
  }
  return {};
}

std::string written_out(std::string_view character) {
  const std::optional<char32_t> point = first_character(character).point;
  char escape[16];
  if (!point || *point < 0x80) {
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(character[0]));
  } else if (*point <= 0xFFFF) {
    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(*point));
  } else {
    std::snprintf(escape, sizeof escape, "\\U%08X", static_cast<unsigned>(*point));
  }
  return escape;
}

std::string printable(std::string_view text) {
  // Composition is checked once for the whole text. Characters that NFC could change are escaped
  // only when the text is not already NFC, so "café" in composed form shows plain.
  const bool composed = is_nfc(text);
  std::string shown;
  for (const Character& character : Characters(text)) {
    // A character is shown as it is only if it decodes and either is the ASCII space, or has no
    // fault and is not at risk from composition.
    const bool plain =
        character.point &&
        (character.bytes == " " || (!character_fault(character) && (composed || !may_change_in_nfc(*character.point))));
    shown += plain ? std::string(character.bytes) : written_out(character.bytes);
  }
  return shown;
}

}  // namespace korvante
