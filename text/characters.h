// The characters a name or a folder may not hold because of what they do
// on their way: a blank splits a command line into two words, and a
// control character reaches the terminal raw, where it acts instead of
// showing. One rule for the roots, names and folders of every room.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvante {

// Length in bytes of the control character at the start of a non-empty
// `text`, or 0: a C0 byte, DEL, or U+0080..U+009F, which UTF-8 writes as
// C2 80..C2 9F.
std::size_t control_length(std::string_view text);

// Whether `text` holds a control character.
bool has_control_character(std::string_view text);

// Whether `text` holds a blank (a space) or a control character.
bool has_blank_or_control(std::string_view text);

// `text` with every control character written as \xNN, so that it can be
// shown without the terminal acting on it.
std::string printable(std::string_view text);

}  // namespace korvante
