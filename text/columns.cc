#include "text/columns.h"

#include "text/characters.h"
#include "text/text.h"
#include "text/unicode_tables.h"

namespace korvante {

std::size_t character_columns(char32_t point) {
  if (unicode::find_range(unicode::wide_characters, point) != nullptr) return 2;
  const unicode::MarkRange* mark = unicode::find_range(unicode::marks, point);
  return mark != nullptr && mark->kind == unicode::Mark::joining ? 0 : 1;
}

std::size_t text_columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size();) {
    const DecodedCharacter character = decode_character(text.substr(at));
    columns += character.point ? character_columns(*character.point) : 1;
    at += character.length;
  }
  return columns;
}

std::size_t wrapped_rows(std::string_view text, std::size_t column, std::size_t width) {
  std::size_t rows = 1;
  if (width == 0) return rows;
  for (std::size_t at = 0; at < text.size();) {
    const DecodedCharacter character = decode_character(text.substr(at));
    at += character.length;
    const std::size_t columns = character.point ? character_columns(*character.point) : 1;
    if (columns == 0) continue;
    if (column > 1 && column + columns - 1 > width) {
      ++rows;
      column = 1;
    }
    column += columns;
  }
  return rows;
}

bool is_mark(char32_t point) { return unicode::find_range(unicode::marks, point) != nullptr; }

std::string_view prefix_with_marks(std::string_view text, std::size_t max_chars) {
  std::size_t end = utf8_prefix_bytes(text, max_chars);
  while (end < text.size()) {
    const DecodedCharacter character = decode_character(text.substr(end));
    if (!character.point || !is_mark(*character.point)) break;
    end += character.length;
  }
  return text.substr(0, end);
}

}  // namespace korvante
