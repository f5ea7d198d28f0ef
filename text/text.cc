/*
 * Implements the launcher's byte-by-byte text rules: ASCII-only case comparison and upper-casing,
 * a "%d"-style number reader, and CRLF line ends. No function keeps state between calls.
 */
#include "text/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace korvante {

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  // Under the a-z rule each byte maps to exactly one byte, so texts of different lengths can never
  // match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
  }
  return true;
}

bool ends_with_ignoring_case(std::string_view name, std::string_view ending) {
  // The strict greater-than means a name that is only its ending, such as ".exe" tested against
  // ".exe", does not count.
  return name.size() > ending.size() && equal_ignoring_case(name.substr(name.size() - ending.size()), ending);
}

void upper_case_in_place(std::string& text) {
  for (char& c : text) c = ascii_upper(c);
}

std::optional<int> parse_decimal(std::string_view text) {
  std::size_t i = 0;
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // A sign with no digit after it, as in "-" or " +x", reads as nothing.
  if (i == text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  // Counted in 64 bits and held at the first value past int's range, so
  // that no run of digits can wrap back into it.
  constexpr std::int64_t past_int = std::int64_t{INT_MAX} + 2;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // For example, "99999999999" stops growing at INT_MAX + 2 and is later clamped to INT_MAX.
    value = std::min(value * 10 + (text[i] - '0'), past_int);
  }
  // "-2147483648" gives -(INT_MAX + 1), which is exactly INT_MIN; a longer negative run gives
  // INT_MIN - 1 and is clamped up to INT_MIN.
  if (negative) value = -value;
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

std::string with_crlf_line_ends(std::string_view text) {
  std::string out;
  // Leaves room for one added carriage return per 16 bytes; more line feeds than that just grow
  // the string.
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace korvante
