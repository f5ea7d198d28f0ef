// Characters of UTF-8 text counted as the launcher's rooms count them
// (utf8_prefix_bytes: a well-formed sequence is one character, any other
// byte one by itself), for the tests that check a room or a cut.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/text.h"

namespace korvante::testing_support {

// Number of characters in `text`.
inline std::size_t utf8_length(std::string_view text) {
  std::size_t chars = 0;
  for (std::size_t at = 0; at < text.size(); ++chars) at += utf8_prefix_bytes(text.substr(at), 1);
  return chars;
}

// The first `max_chars` characters of `text`.
inline std::string_view utf8_prefix(std::string_view text, std::size_t max_chars) {
  return text.substr(0, utf8_prefix_bytes(text, max_chars));
}

}  // namespace korvante::testing_support
