// Unicode's Normalization Form C (NFC), as Unicode Standard Annex #15
// defines it, on the tables of text/unicode_tables.h. A letter followed by
// a joining accent ("e" and U+0301) shows as the one letter "é" (U+00E9),
// and U+212B ANGSTROM SIGN as "Å" (U+00C5), yet each names another file:
// the launcher takes a name only as NFC writes it, the form that keyboards
// give and that most systems keep.
#pragma once

#include <string>
#include <string_view>

namespace korvante {

// `text` in NFC: each character decomposed canonically (Hangul syllables
// by arithmetic), the joining marks of each run put in their canonical
// order, then every pair that may compose composed (but those that
// Unicode excludes).
std::u32string nfc(std::u32string_view text);

// Whether the UTF-8 `text` is its own NFC. A byte that begins no UTF-8
// character is taken as it is, a character that composes with nothing.
bool is_nfc(std::string_view text);

// Whether NFC may change `point`, or move it, in some text: its
// NFC_Quick_Check is not Yes, or it has a combining class.
bool may_change_in_nfc(char32_t point);

}  // namespace korvante
