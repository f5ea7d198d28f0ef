// The shapes of the Unicode tables that scripts/unicode-tables generates
// (text/unicode_tables.h), and the one way a range table is looked up.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/characters.h"

namespace korvante::unicode {

// Every table of ranges is sorted, its ranges apart, first and last included.
struct CodePointRange {
  char32_t first, last;
};

struct RefusedRange {
  char32_t first, last;
  CharacterFault fault;
};

enum class QuickCheck : std::uint8_t { no, maybe };
struct QuickCheckRange {
  char32_t first, last;
  QuickCheck value;
};

struct CombiningClassRange {
  char32_t first, last;
  std::uint8_t value;
};

enum class Mark : std::uint8_t { joining, spacing };
struct MarkRange {
  char32_t first, last;
  Mark kind;
};

// A canonical decomposition, one step: `composite` is `first` followed by
// `second`, or `first` alone when `second` is 0.
struct Decomposition {
  char32_t composite, first, second;
};

// A pair that NFC composes, sorted by `first`, then `second`.
struct Composition {
  char32_t first, second, composite;
};

// The range of `ranges` that holds `point`, or null.
template <typename Range, std::size_t size>
constexpr const Range* find_range(const Range (&ranges)[size], char32_t point) {
  const Range* after =
      std::upper_bound(ranges, ranges + size, point, [](char32_t p, const Range& range) { return p < range.first; });
  if (after == ranges) return nullptr;
  const Range* range = after - 1;
  return point <= range->last ? range : nullptr;
}

}  // namespace korvante::unicode
