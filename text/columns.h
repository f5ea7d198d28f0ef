// How text shows on a terminal: the columns each character takes there,
// and which characters are drawn as a part of the one before them, from
// Unicode's tables (text/unicode_tables.h).
#pragma once

#include <cstddef>
#include <string_view>

namespace korvante {

// The columns `point` takes: two for a wide character (East_Asian_Width W
// or F: CJK ideographs, kana, Hangul syllables, fullwidth forms, most
// emoji), none for a joining mark (Mn, Me: U+0301 is drawn over the letter
// before it), one for every other.
std::size_t character_columns(char32_t point);

// The columns `text` takes; a byte that begins no UTF-8 character, one.
std::size_t text_columns(std::string_view text);

// The rows `text` takes when printed from `column` (counted from 1) on a
// row `width` columns wide, wrapped as a terminal wraps it: a character
// that does not fit at a row's end starts the next row, so a wide one
// there leaves the last column empty. At least one; one when `width` is
// 0, unknown.
std::size_t wrapped_rows(std::string_view text, std::size_t column, std::size_t width);

// Whether `point` is a mark (Mn, Mc, Me): a part of the character before
// it, a vowel sign or an accent, even where it takes a column of its own.
bool is_mark(char32_t point);

// The first `max_chars` characters of `text`, and the marks that follow
// the last of them: a cut never leaves a letter without its accent.
std::string_view prefix_with_marks(std::string_view text, std::size_t max_chars);

}  // namespace korvante
