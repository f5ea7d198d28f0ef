// Splitting a command line into the words that reach a program, and a
// list such as PATH into its entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvante {

// Splits at runs of blanks: leading, trailing and repeated blanks give no
// empty words, and every other byte (backslashes, quotes, tabs, shell
// metacharacters) stays in its word unchanged. Nothing is quoted.
std::vector<std::string> split_words(std::string_view command_line);

// The entries of `list` between its `separator`s, in order, empty ones
// included: n separators give n + 1 entries, and "" one empty entry, so
// that each lookup decides what an empty entry means.
std::vector<std::string_view> split_list(std::string_view list, char separator);

}  // namespace korvante
