// The rooms, in characters, that the suite has always given the lines
// typed at more than one of its prompts: a line cut at the same place
// reads the same, and the suite's programs may still assume them. A
// prompt's room of its own stands beside that prompt.
#pragma once

#include <cstddef>

namespace korvante {

// The line a menu entry is typed into (a 200-byte line), the longest the
// launcher reads: a line typed only to go on is read into it too.
inline constexpr std::size_t menu_line_chars = 199;

// A name typed as the root of the data folder's files (a 20-byte name): a
// data-set root, or an expert's code.
inline constexpr std::size_t typed_name_chars = 19;

}  // namespace korvante
