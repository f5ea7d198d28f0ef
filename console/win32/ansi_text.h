// Text in Windows' ANSI code page. The suite's programs are older Windows
// programs: they write their files, and read their arguments, in the
// system's ANSI code page (1252 on a Spanish or Western system), as older
// editors saved scripts. Inside, all text is UTF-8. The code page is handed
// in, Windows' own or the tests' table, so that these decisions hold anywhere.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvante {

struct AnsiCodePage {
  // The UTF-16 form of `bytes` read in the code page; nothing when the code
  // page defines no character for some of them.
  std::function<std::optional<std::u16string>(std::string_view bytes)> decode;
  // Whether every character of `text` has a form of its own in the code
  // page: none would reach a program that reads it as "?" or a look-alike.
  std::function<bool(std::u16string_view text)> represents;
};

// The text of a line that came from outside as bytes: the bytes
// themselves when they are UTF-8; else their characters in `ansi`; else,
// when `ansi` leaves one of them undefined (it decodes to nothing, or to a
// C1 control, as Windows decodes 1252's 0x81), the bytes as they came,
// which are no UTF-8 and so no usable name. A line that was `cut_short` may end
// in part of a UTF-8 character: that alone does not make it ANSI.
std::string utf8_from_outside(std::string_view bytes, const AnsiCodePage& ansi, bool cut_short = false);

// What turns the lines of one input or file into text, for the line
// reader: utf8_from_outside, with the UTF-8 byte order mark at the start
// of the first line dropped.
std::function<std::string(std::string_view bytes, bool cut_short)> outside_text_lines(AnsiCodePage ansi);

// Whether each character of the UTF-8 `text` has a form in `ansi`, so that
// a program reading its arguments in that code page gets it as it is.
bool has_ansi_form(std::string_view text, const AnsiCodePage& ansi);

}  // namespace korvante
