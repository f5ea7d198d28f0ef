/*
 * Measures text in terminal columns, using the wide-character and mark tables of
 * text/unicode_tables.h for each Character of the UTF-8 walk.
 */
#include "text/columns.h"

#include "text/unicode_tables.h"
#include "text/utf8.h"

namespace korvante {

std::size_t character_columns(char32_t point) {
  if (unicode::find_range(unicode::wide_characters, point) != nullptr) return 2;
  const unicode::MarkRange* mark = unicode::find_range(unicode::marks, point);
  // A mark of any kind other than joining keeps one column.
  return mark != nullptr && mark->kind == unicode::Mark::joining ? 0 : 1;
}

namespace {

// A byte that begins no character takes one column.
std::size_t columns_of(const Character& character) { return character.point ? character_columns(*character.point) : 1; }

}  // namespace

std::size_t text_columns(std::string_view text) {
  std::size_t columns = 0;
  for (const Character& character : Characters(text)) columns += columns_of(character);
  return columns;
}

std::size_t wrapped_rows(std::string_view text, std::size_t column, std::size_t width) {
  std::size_t rows = 1;
  if (width == 0) return rows;
  for (const Character& character : Characters(text)) {
    const std::size_t columns = columns_of(character);
    // A zero-column mark is drawn on the character before it, so it never starts a new row.
    if (columns == 0) continue;
    // A character wraps only when it is not at the row's start. With width 80, a wide character at
    // column 80 would end at 81 and so moves down. At column 1 even a wide character in a
    // one-column row stays put.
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
  // The marks that follow the cut are added to it, and a byte that begins no character ends the
  // scan.
  for (const Character& character : Characters(text.substr(end))) {
    if (!character.point || !is_mark(*character.point)) break;
    end += character.bytes.size();
  }
  return text.substr(0, end);
}

}  // namespace korvante
