#include "text/characters.h"

#include <array>
#include <cstdio>

#include "text/text.h"

namespace korvante {

namespace {

struct Range {
  char32_t first, last;
};

// The blanks beyond ASCII (Unicode's White_Space that is not a control),
// the line and paragraph separators among them.
constexpr std::array<Range, 7> blanks = {{
    {0x00A0, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

// Format characters that show as nothing: the soft hyphen, the Arabic
// letter mark, the Mongolian vowel separator, the zero-width and direction
// marks, the bidirectional embeddings, overrides and isolates, the word
// joiner and invisible operators, the byte order mark, the interlinear
// annotation marks.
constexpr std::array<Range, 9> invisibles = {{
    {0x00AD, 0x00AD},
    {0x061C, 0x061C},
    {0x180E, 0x180E},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x2064},
    {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},
}};

template <std::size_t size>
bool in(const std::array<Range, size>& ranges, char32_t point) {
  for (const Range& range : ranges) {
    if (point >= range.first && point <= range.last) return true;
  }
  return false;
}

// The code point of the well-formed sequence of `length` bytes at the
// start of `text`.
char32_t code_point(std::string_view text, std::size_t length) {
  static constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = static_cast<unsigned char>(text[0]) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  return point;
}

std::optional<CharacterFault> fault_of(char32_t point) {
  if (point < 0x20 || point == 0x7F || (point >= 0x80 && point <= 0x9F)) return CharacterFault::control;
  if (point == ' ' || in(blanks, point)) return CharacterFault::blank;
  if (in(invisibles, point)) return CharacterFault::invisible;
  return std::nullopt;
}

}  // namespace

CharacterCheck check_character(std::string_view text) {
  const std::size_t length = utf8_sequence_length(text);
  // A byte that begins no character (ASCII ones all do) is passed on as
  // the byte it is: a name's own business on Linux, refused on Windows.
  if (length == 0) return {1, std::nullopt};
  return {length, fault_of(code_point(text, length))};
}

std::optional<CharacterFault> first_character_fault(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const CharacterCheck character = check_character(text.substr(at));
    if (character.fault) return character.fault;
    at += character.length;
  }
  return std::nullopt;
}

std::string printable(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const CharacterCheck character = check_character(text.substr(at));
    const std::string_view piece = text.substr(at, character.length);
    at += character.length;
    const bool not_utf8 = utf8_sequence_length(piece) == 0;
    const bool plain = !character.fault || piece == " ";
    if (plain && !not_utf8) {
      shown += piece;
      continue;
    }
    char escape[8];
    if (piece.size() == 1) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(piece[0]));
    } else {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code_point(piece, piece.size())));
    }
    shown += escape;
  }
  return shown;
}

}  // namespace korvante
