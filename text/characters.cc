#include "text/characters.h"

#include <cstdio>

#include "text/normalization.h"
#include "text/text.h"
#include "text/unicode_tables.h"

namespace korvante {

DecodedCharacter decode_character(std::string_view text) {
  const std::size_t length = utf8_sequence_length(text);
  if (length == 0) return {1, std::nullopt};
  static constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = static_cast<unsigned char>(text[0]) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  return {length, point};
}

CharacterCheck check_character(std::string_view text) {
  const DecodedCharacter character = decode_character(text);
  // A byte that begins no character (ASCII ones all do) is passed on as
  // the byte it is: a name's own business on Linux, refused on Windows.
  if (!character.point) return {1, std::nullopt};
  const unicode::RefusedRange* refused = unicode::find_range(unicode::refused_characters, *character.point);
  if (refused == nullptr) return {character.length, std::nullopt};
  return {character.length, refused->fault};
}

std::optional<CharacterFault> first_character_fault(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const CharacterCheck character = check_character(text.substr(at));
    if (character.fault) return character.fault;
    at += character.length;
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
  return "un carácter de control";
}

std::string_view first_character_without(std::string_view text, bool (*has_form)(std::string_view character)) {
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view character = text.substr(at, decode_character(text.substr(at)).length);
    if (!has_form(character)) return character;
    at += character.size();
  }
  return {};
}

std::string written_out(std::string_view character) {
  const DecodedCharacter decoded = decode_character(character);
  char escape[16];
  if (!decoded.point || *decoded.point < 0x80) {
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(character[0]));
  } else if (*decoded.point <= 0xFFFF) {
    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(*decoded.point));
  } else {
    std::snprintf(escape, sizeof escape, "\\U%08X", static_cast<unsigned>(*decoded.point));
  }
  return escape;
}

std::string printable(std::string_view text) {
  const bool composed = is_nfc(text);
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const DecodedCharacter character = decode_character(text.substr(at));
    const std::string_view piece = text.substr(at, character.length);
    at += character.length;
    const bool plain =
        character.point &&
        (piece == " " || (!check_character(piece).fault && (composed || !may_change_in_nfc(*character.point))));
    shown += plain ? std::string(piece) : written_out(piece);
  }
  return shown;
}

}  // namespace korvante
