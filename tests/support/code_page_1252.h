// Windows-1252, the ANSI code page of a Spanish or Western Windows, as the
// tests hand it to what takes a code page: its bytes 0x80-0x9F as Windows
// documents them, with 0x81, 0x8D, 0x8F, 0x90 and 0x9D defining nothing,
// and 0xA0-0xFF the Latin-1 characters of the same numbers.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/win32/ansi_text.h"

namespace korvante::testing_support {

// A single-byte code page whose bytes 0x00-0x7F are ASCII and whose byte
// 0x80 + i is `upper[i]`, or no character where that is 0.
inline AnsiCodePage single_byte_code_page(const std::array<char16_t, 128>& upper) {
  const auto decode = [upper](std::string_view bytes) -> std::optional<std::u16string> {
    std::u16string text;
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      const char16_t unit = byte < 0x80 ? byte : upper[byte - 0x80];
      if (unit == 0 && byte != 0) return std::nullopt;
      text += unit;
    }
    return text;
  };
  const auto represents = [upper](std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [&](char16_t unit) {
      return unit < 0x80 || (unit != 0 && std::find(upper.begin(), upper.end(), unit) != upper.end());
    });
  };
  return {decode, represents};
}

inline const AnsiCodePage& code_page_1252() {
  static const AnsiCodePage page = [] {
    std::array<char16_t, 128> upper = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
    };
    for (std::size_t byte = 0xA0; byte <= 0xFF; ++byte) upper[byte - 0x80] = static_cast<char16_t>(byte);
    return single_byte_code_page(upper);
  }();
  return page;
}

// Code page 1252 as MultiByteToWideChar reads it, Windows' and Wine's
// alike, even with MB_ERR_INVALID_CHARS: each byte it leaves undefined as
// the C1 control of the same number (0x81 as U+0081).
inline const AnsiCodePage& code_page_1252_as_decoded() {
  static const AnsiCodePage page = [] {
    std::array<char16_t, 128> upper{};
    for (std::size_t byte = 0x80; byte <= 0xFF; ++byte) {
      const std::optional<std::u16string> one = code_page_1252().decode(std::string(1, static_cast<char>(byte)));
      upper[byte - 0x80] = one ? one->front() : static_cast<char16_t>(byte);
    }
    return single_byte_code_page(upper);
  }();
  return page;
}

// The name rules' question, for a system whose ANSI code page is 1252.
inline bool has_1252_form(std::string_view name) { return has_ansi_form(name, code_page_1252()); }

}  // namespace korvante::testing_support
