// The characters a name or a folder may not hold because of what they do
// on their way, or because they cannot be told apart on the screen: a
// blank splits a command line into two words, and looks like nothing; a
// control character reaches the terminal raw, where it acts instead of
// showing; an invisible or unassigned character (a zero-width space, a
// direction override, a Hangul filler, a code point Unicode has not given
// a character yet) and one drawn as a blank, a "/", a "\" or a "." make a
// name read as another. The classes are Unicode's own
// (text/unicode_tables.h, generated from its data): one rule for the roots,
// names and folders of every room, and for the launch tag's check at
// configure time (cmake/launch_tag.cmake), which reads the same table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace korvante {

enum class CharacterFault {
  control,         // Cc: C0, DEL, C1 (U+0080-U+009F)
  blank,           // White_Space: a space, U+00A0, U+2000-U+200A, U+3000, ...
  unassigned,      // Cn: no character yet (U+2065), or a noncharacter (U+FFFF)
  invisible,       // Default_Ignorable_Code_Point or Cf: U+00AD, U+200B, U+202E, U+3164, U+FE0F, U+E0001, ...
  looks_blank,     // drawn as a blank: U+2800 BRAILLE PATTERN BLANK, ...
  like_slash,      // drawn as "/": U+2215, U+2044, U+FF0F, ...
  like_backslash,  // drawn as "\": U+2216, U+29F5, U+FF3C, ...
  like_dot,        // drawn as ".": U+2024, U+FF0E, ...
};

// What keeps `character` out of a name, if anything. A byte that begins no
// character has no fault here: it is passed on as the byte it is, a
// name's own business on Linux, refused on Windows.
std::optional<CharacterFault> character_fault(const Character& character);

// The fault of the first character of `text` that has one, or nothing.
std::optional<CharacterFault> first_character_fault(std::string_view text);

// What a reason calls a character of `fault`: "un blanco", "un carácter
// invisible", "un carácter que se confunde con «/»".
std::string_view character_fault_words(CharacterFault fault);

// The first character of `text` (its bytes) that `has_form` says no to,
// asked one character at a time; empty when there is none.
std::string_view first_character_without(std::string_view text, bool (*has_form)(std::string_view character));

// One character written out as C++ writes it: a byte that is ASCII or
// begins no character as \xNN, a code point as \uNNNN, or beyond 16 bits
// as \UNNNNNNNN.
std::string written_out(std::string_view character);

// `text` made safe and plain to show: each character that a name may not
// hold written out (a control byte or a byte that begins no UTF-8
// character as \xNN, a character beyond ASCII as \uNNNN or \UNNNNNNNN),
// so that "a\u00A0b" does not pass for "a b" nor "P\u2215Q" for "P/Q";
// and where `text` is not as Unicode composes it (NFC), each character
// that composition would change or move, so that "cafe\u0301" does not
// pass for "café". The ASCII space stays a space.
std::string printable(std::string_view text);

}  // namespace korvante
