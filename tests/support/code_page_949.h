// An excerpt of Windows-949, the ANSI code page of a Korean Windows (a
// double-byte code page over KS X 1001): ASCII, and the 94 Hangul letters
// of its row 4, 0xA4A1-0xA4FE, which are U+3131-U+318E in order. Among
// them, 0xA4D4 is U+3164 HANGUL FILLER, which shows as a blank. Every
// other byte stands for nothing here.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/win32/ansi_text.h"

namespace korvante::testing_support {

inline const AnsiCodePage& code_page_949_excerpt() {
  static const AnsiCodePage page{
      [](std::string_view bytes) -> std::optional<std::u16string> {
        std::u16string text;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
          const auto byte = static_cast<unsigned char>(bytes[at]);
          if (byte < 0x80) {
            text += static_cast<char16_t>(byte);
            continue;
          }
          const auto trail = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
          if (byte != 0xA4 || trail < 0xA1 || trail > 0xFE) return std::nullopt;
          text += static_cast<char16_t>(0x3131 + (trail - 0xA1));
          ++at;
        }
        return text;
      },
      [](std::u16string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char16_t unit) { return unit < 0x80 || (unit >= 0x3131 && unit <= 0x318E); });
      }};
  return page;
}

// The name rules' question, for a system whose ANSI code page is 949.
inline bool has_949_form(std::string_view name) { return has_ansi_form(name, code_page_949_excerpt()); }

}  // namespace korvante::testing_support
