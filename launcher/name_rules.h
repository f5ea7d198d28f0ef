// Which typed or read names may become file names in the data folder: a
// data-set root, an expert code, a study name. A name reaches the programs
// as one word of a command line split at blanks, and it is printed back to
// the terminal, so it must hold no blank, no folder separator and no
// control character; and it names a file, so it must read as that file
// and no other: nothing that cannot be seen or that is drawn as a blank,
// a "/", a "\" or a ".", no code point Unicode has not assigned, and
// written as Unicode composes it (NFC).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/characters.h"

namespace korvante {

enum class NameFault {
  empty,
  blank,              // would split into two words, or looks like such a name (U+00A0, U+3000, ...)
  slash,              // would leave the data folder
  control,            // C0, DEL or C1: the terminal would obey it
  invisible,          // shows as nothing (U+200B, U+202E, U+FEFF, U+3164, U+FE0F, ...)
  unassigned,         // no character in Unicode yet (U+2065), or a noncharacter (U+FFFF)
  looks_blank,        // drawn as a blank (U+2800)
  like_slash,         // drawn as "/" (U+2215, U+2044, U+FF0F, ...)
  like_backslash,     // drawn as "\" (U+2216, U+29F5, U+FF3C, ...)
  like_dot,           // drawn as "." (U+2024, U+FF0E, ...)
  not_composed,       // not NFC: "e" and U+0301 show as "é" (U+00E9), U+212B as "Å" (U+00C5)
  windows_character,  // \ : * ? " < > |
  undefined_byte,     // a byte that is no character: one the ANSI code page leaves undefined
  windows_device,     // CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension
  no_ansi_form,       // a character the programs' ANSI code page has no form for
};

// The rules of the platform the programs run on: Windows refuses more.
struct NameRules {
  enum class System { posix, windows };
  System system = System::posix;
  // Where the programs read their arguments in an ANSI code page: whether
  // each character of a UTF-8 name has a form there. One without would
  // reach them as "?", naming another file. Null: every character does.
  bool (*has_ansi_form)(std::string_view name) = nullptr;

  bool operator==(const NameRules&) const = default;

  static const NameRules posix;
  static const NameRules windows;  // without a code page to ask
};

// The first fault of `name` under `rules`, or nothing when it is usable.
// An empty name is reported as such; callers that accept one skip it.
std::optional<NameFault> name_fault(std::string_view name, const NameRules& rules);

// The first character of `name` (its bytes) that the programs' ANSI code
// page of `rules` has no form for; empty when there is none.
std::string_view first_without_ansi_form(std::string_view name, const NameRules& rules);

}  // namespace korvante
