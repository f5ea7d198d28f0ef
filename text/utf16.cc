/*
 * Converts between the internal UTF-8 and UTF-16 by decoding one code point at a time and encoding
 * it again. U+FFFD stands in for anything that has no code point to carry across.
 */
#include "text/utf16.h"

#include "text/utf8.h"

namespace korvante {

namespace {
constexpr char32_t replacement = 0xFFFD;
}  // namespace

std::u16string utf16_from_utf8(std::string_view text) {
  std::u16string out;
  // Each UTF-8 byte yields at most one UTF-16 unit, since a 4-byte character becomes only two
  // units, so this reservation is never exceeded.
  out.reserve(text.size());
  for (const Character& character : Characters(text)) {
    const char32_t point = character.point.value_or(replacement);
    if (point >= 0x10000) {
      // For example, U+1F600 less 0x10000 is 0xF600: its top ten bits 0x3D give high 0xD83D and
      // its low ten bits 0x200 give low 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(point);
    }
  }
  return out;
}

std::string utf8_from_utf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t point = text[at];
    if (is_high_surrogate(point) && at + 1 < text.size() && is_low_surrogate(text[at + 1])) {
      // The pre-increment consumes the low half, so the loop's own increment moves past the pair.
      point = 0x10000 + ((point - 0xD800) << 10) + (text[++at] - 0xDC00);
    } else if (is_high_surrogate(point) || is_low_surrogate(point)) {
      point = replacement;
    }
    append_utf8(out, point);
  }
  return out;
}

}  // namespace korvante
