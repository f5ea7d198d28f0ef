#include "console/win32/ansi_text.h"

#include <algorithm>
#include <utility>

#include "text/utf16.h"
#include "text/utf8.h"

namespace korvante {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

std::string utf8_from_outside(std::string_view bytes, const AnsiCodePage& ansi, bool cut_short) {
  const std::string_view whole = cut_short ? bytes.substr(0, bytes.size() - cut_character_at_end(bytes)) : bytes;
  if (is_valid_utf8(whole)) return std::string(whole);
  const std::optional<std::u16string> decoded = ansi.decode(bytes);
  // Windows reads a byte that its code page leaves undefined (0x81 in
  // 1252) as the C1 control of the same number, even when asked to fail on
  // such bytes; no ANSI code page has a C1 control as a character of its
  // own, so one in the text means such a byte, which stays as it came.
  const auto c1_control = [](char16_t unit) { return unit >= 0x80 && unit <= 0x9F; };
  if (!decoded || std::any_of(decoded->begin(), decoded->end(), c1_control)) return std::string(bytes);
  return utf8_from_utf16(*decoded);
}

std::function<std::string(std::string_view bytes, bool cut_short)> outside_text_lines(AnsiCodePage ansi) {
  return [ansi = std::move(ansi), first = true](std::string_view bytes, bool cut_short) mutable {
    if (std::exchange(first, false) && bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
    return utf8_from_outside(bytes, ansi, cut_short);
  };
}

bool has_ansi_form(std::string_view text, const AnsiCodePage& ansi) { return ansi.represents(utf16_from_utf8(text)); }

}  // namespace korvante
