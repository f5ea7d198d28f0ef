// The characters a name or a folder may not hold because of what they do
// on their way, or because they cannot be told apart on the screen: a
// blank splits a command line into two words, and looks like nothing; a
// control character reaches the terminal raw, where it acts instead of
// showing; an invisible format character (a zero-width space, a direction
// override, a byte order mark) makes a name read as another. One rule for
// the roots, names and folders of every room, and for the launch tag's
// check at configure time (cmake/launch_tag.cmake), which refuses the same
// blanks and invisible characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvante {

enum class CharacterFault {
  blank,      // a space, or a blank beyond ASCII (U+00A0, U+2000-U+200A, U+3000, ...)
  control,    // C0, DEL, C1 (U+0080-U+009F)
  invisible,  // a format character that shows as nothing (U+00AD, U+200B-U+200F, U+FEFF, ...)
};

// The character at the start of a non-empty `text`: its length in bytes
// (a byte that begins no UTF-8 character is one by itself) and what keeps
// it out of a name, if anything.
struct CharacterCheck {
  std::size_t length = 1;
  std::optional<CharacterFault> fault;
};
CharacterCheck check_character(std::string_view text);

// The fault of the first character of `text` that has one, or nothing.
std::optional<CharacterFault> first_character_fault(std::string_view text);

// `text` made safe and plain to show: each control byte, and each byte
// that begins no UTF-8 character (as a code page left it), written as the
// byte it is, \xNN; each character beyond ASCII that cannot be seen (a
// blank, a C1 control, an invisible one) as the character it is, \uNNNN,
// the way C++ and JSON write them, so that "a\u00A0b" does not pass for
// "a b". The ASCII space stays a space.
std::string printable(std::string_view text);

}  // namespace korvante
