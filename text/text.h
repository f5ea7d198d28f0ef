// Small text operations on typed lines and names: case, numbers and line
// ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvante {

// The one case rule of the launcher, as the suite's console has it: only
// the 26 letters a-z and A-Z have another case; every other byte, accented
// letters included, is its own.
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether `a` and `b` are the same text but for the case of a-z.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Whether `name` is longer than `ending` and ends in it, but for the case of a-z.
bool ends_with_ignoring_case(std::string_view name, std::string_view ending);

// Turns a-z into A-Z; every other byte, accented letters included, stays.
void upper_case_in_place(std::string& text);

// Reads one whole number from the start of `text` the way "%d" does:
// leading white space, one optional sign, then digits up to the first
// non-digit. Nothing when no digit follows. A number beyond int's range
// reads as the end of the range it passes (INT_MAX or INT_MIN): never as
// another number that fits, as 4294967297 would wrap to 1.
std::optional<int> parse_decimal(std::string_view text);

// `text` with each line feed written as a carriage return and a line feed,
// as a Windows text-mode stream writes it to a file or a pipe.
std::string with_crlf_line_ends(std::string_view text);

}  // namespace korvante
