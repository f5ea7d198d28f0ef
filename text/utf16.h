// UTF-16, the form of text at the Win32 boundary (UTF-8 is the form
// everywhere inside): the conversions each way, and the rule of the
// surrogates that pair up into one character beyond U+FFFF.
#pragma once

#include <string>
#include <string_view>

namespace korvante {

// Whether a UTF-16 unit is the first half of a surrogate pair, or the
// second.
constexpr bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The UTF-16 form of `text`. Each byte that begins no well-formed UTF-8
// sequence becomes one U+FFFD, so the result has as many characters as
// utf8_length counts.
std::u16string utf16_from_utf8(std::string_view text);

// The UTF-8 form of `text`. A surrogate that is not part of a pair (a high
// one not followed by a low one, or a low one alone) becomes U+FFFD.
std::string utf8_from_utf16(std::u16string_view text);

}  // namespace korvante
