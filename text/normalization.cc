#include "text/normalization.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

#include "text/unicode_tables.h"
#include "text/utf8.h"

namespace korvante {

namespace {

// The Hangul syllables, composed of their jamo by arithmetic: a leading
// consonant (L), a vowel (V) and maybe a trailing consonant (T).
constexpr char32_t syllable_base = 0xAC00, l_base = 0x1100, v_base = 0x1161, t_base = 0x11A7;
constexpr char32_t l_count = 19, v_count = 21, t_count = 28;
constexpr char32_t n_count = v_count * t_count, syllable_count = l_count * n_count;

bool is_syllable(char32_t point) { return point >= syllable_base && point < syllable_base + syllable_count; }

// What a byte that begins no UTF-8 character is taken as: beyond every
// code point, so that it has no class and composes with nothing.
constexpr char32_t not_a_character = 0x110000;

int combining_class(char32_t point) {
  const unicode::CombiningClassRange* range = unicode::find_range(unicode::combining_classes, point);
  return range == nullptr ? 0 : range->value;
}

void decompose(char32_t point, std::u32string& out) {
  if (is_syllable(point)) {
    const char32_t index = point - syllable_base;
    out += l_base + index / n_count;
    out += v_base + index % n_count / t_count;
    if (index % t_count != 0) out += t_base + index % t_count;
    return;
  }
  const auto* end = std::end(unicode::decompositions);
  const auto* found = std::lower_bound(
      std::begin(unicode::decompositions), end, point,
      [](const unicode::Decomposition& decomposition, char32_t p) { return decomposition.composite < p; });
  if (found == end || found->composite != point) {
    out += point;
    return;
  }
  decompose(found->first, out);
  if (found->second != 0) decompose(found->second, out);
}

// Each run of joining marks sorted by combining class, stably: marks of
// one class keep their order, which tells their meaning.
void put_in_canonical_order(std::u32string& text) {
  for (std::size_t at = 1; at < text.size(); ++at) {
    const int point_class = combining_class(text[at]);
    if (point_class == 0) continue;
    for (std::size_t back = at; back > 0 && combining_class(text[back - 1]) > point_class; --back) {
      std::swap(text[back - 1], text[back]);
    }
  }
}

std::optional<char32_t> composite_of(char32_t first, char32_t second) {
  if (first >= l_base && first < l_base + l_count && second >= v_base && second < v_base + v_count) {
    return syllable_base + ((first - l_base) * v_count + (second - v_base)) * t_count;
  }
  if (is_syllable(first) && (first - syllable_base) % t_count == 0 && second > t_base && second < t_base + t_count) {
    return first + (second - t_base);
  }
  const auto* end = std::end(unicode::compositions);
  const auto* found =
      std::lower_bound(std::begin(unicode::compositions), end, std::make_pair(first, second),
                       [](const unicode::Composition& composition, std::pair<char32_t, char32_t> pair) {
                         return std::tie(composition.first, composition.second) < std::tie(pair.first, pair.second);
                       });
  if (found == end || found->first != first || found->second != second) return std::nullopt;
  return found->composite;
}

// Composes each character with the last starter (a character of class 0)
// before it, unless a character between them blocks it: one of a class as
// high as its own, or any starter.
void compose(std::u32string& text) {
  if (text.empty()) return;
  std::size_t starter = 0;
  // A text that opens with a mark has no starter for it to compose with.
  int last_class = combining_class(text[0]) == 0 ? 0 : 256;
  std::size_t kept = 1;
  for (std::size_t at = 1; at < text.size(); ++at) {
    const char32_t point = text[at];
    const int point_class = combining_class(point);
    if (last_class < point_class || last_class == 0) {
      if (const std::optional<char32_t> composite = composite_of(text[starter], point)) {
        text[starter] = *composite;
        continue;
      }
    }
    if (point_class == 0) starter = kept;
    last_class = point_class;
    text[kept++] = point;
  }
  text.resize(kept);
}

}  // namespace

std::u32string nfc(std::u32string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (const char32_t point : text) decompose(point, result);
  put_in_canonical_order(result);
  compose(result);
  return result;
}

bool is_nfc(std::string_view text) {
  std::u32string points;
  for (const Character& character : Characters(text)) points += character.point.value_or(not_a_character);
  return nfc(points) == points;
}

bool may_change_in_nfc(char32_t point) {
  return unicode::find_range(unicode::nfc_quick_checks, point) != nullptr || combining_class(point) != 0;
}

}  // namespace korvante
