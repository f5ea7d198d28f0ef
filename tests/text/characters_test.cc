#include "text/characters.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(Characters, WhatCannotBeSeenIsShownEscaped) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"ok ñ", "ok ñ"},             // the ASCII space is seen
      {"a\x1b[2Jb", "a\\x1B[2Jb"},  // C0 and DEL: the byte
      {"\x7f\t", "\\x7F\\x09"},
      {std::string("EST\0X", 5), "EST\\x00X"},
      {"a\xc2\x9b"
       "1m",
       "a\\u009B1m"},  // C1: the character
      {"a\xc2\x85", "a\\u0085"},
      {"a\xc2\xa0"
       "b",
       "a\\u00A0b"},  // a no-break space
      {"\xe3\x80\x80", "\\u3000"},
      {"a\xe2\x80\xae"
       "b",
       "a\\u202Eb"},  // a right-to-left override
      {"\xef\xbb\xbf"
       "x",
       "\\uFEFFx"},
      {"a\xc2\xad"
       "b",
       "a\\u00ADb"},      // a soft hyphen
      {"\x81", "\\x81"},  // a byte that is no character
      {"\xff\xfe\xc3", "\\xFF\\xFE\\xC3"},
      {"\x9b"
       "2J",
       "\\x9B2J"},  // a lone C1 byte is no UTF-8 and acts on some terminals
      {"\xe2\x80\x8e", "\\u200E"},
      {"Ωmega€┌", "Ωmega€┌"},  // characters that show as themselves
      // What a name may not hold, beyond 16 bits as \U and eight digits.
      {"P\xe2\xa0\x80Q", "P\\u2800Q"},          // BRAILLE PATTERN BLANK
      {"P\xe2\x88\x95Q", "P\\u2215Q"},          // DIVISION SLASH
      {"P\xe3\x85\xa4Q", "P\\u3164Q"},          // HANGUL FILLER
      {"P\xf3\xa0\x80\x81Q", "P\\U000E0001Q"},  // LANGUAGE TAG
      {"\xf4\x8f\xbf\xbf", "\\U0010FFFF"},      // a noncharacter
      // A text not as Unicode composes it: what composition would change.
      {"cafe\xcc\x81", "cafe\\u0301"},           // café
      {"\xe2\x84\xab", "\\u212B"},               // ANGSTROM SIGN, Å
      {"a\xcc\x81\xcc\xa3", "a\\u0301\\u0323"},  // marks out of their order
      // As composed, it shows as it is, marks and all.
      {"caf\xc3\xa9", "café"},
      {"x\xcc\xa3\xcc\x81", "x\xcc\xa3\xcc\x81"},  // x, U+0323, U+0301: no letter holds them
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown) << testing::PrintToString(c.text);
}

// The first and last code point of every range, and their neighbours.
TEST(Characters, BlanksControlsAndInvisiblesAreWhatANameMayNotHold) {
  using F = CharacterFault;
  const struct {
    std::string text;
    std::optional<F> fault;
  } cases[] = {
      {"/tmp/ñ/K", std::nullopt},
      {"", std::nullopt},
      {"\xff\xfe", std::nullopt},  // bytes that are no characters: the name rules' business
      {"a b", F::blank},
      {"a\tb", F::control},
      {std::string("a\0", 2), F::control},
      {"\x1f", F::control},
      {"a\x7f", F::control},
      {"a\xc2\x80", F::control},
      {"a\xc2\x85", F::control},
      {"a\xc2\x9f", F::control},
      {"\xc2\xa0", F::blank},           // U+00A0
      {"\xc2\xa1", std::nullopt},       // U+00A1 ¡
      {"\xe1\x9a\x80", F::blank},       // U+1680
      {"\xe2\x80\x80", F::blank},       // U+2000
      {"\xe2\x80\x8a", F::blank},       // U+200A
      {"\xe2\x80\xa8", F::blank},       // U+2028 line separator
      {"\xe2\x80\xa9", F::blank},       // U+2029 paragraph separator
      {"\xe2\x80\xaf", F::blank},       // U+202F
      {"\xe2\x81\x9f", F::blank},       // U+205F
      {"\xe3\x80\x80", F::blank},       // U+3000
      {"\xc2\xad", F::invisible},       // U+00AD soft hyphen
      {"\xd8\x9c", F::invisible},       // U+061C
      {"\xe1\xa0\x8e", F::invisible},   // U+180E
      {"\xe2\x80\x8b", F::invisible},   // U+200B
      {"\xe2\x80\x8f", F::invisible},   // U+200F
      {"\xe2\x80\x90", std::nullopt},   // U+2010 hyphen
      {"\xe2\x80\xa7", std::nullopt},   // U+2027
      {"\xe2\x80\xaa", F::invisible},   // U+202A
      {"\xe2\x80\xae", F::invisible},   // U+202E
      {"\xe2\x81\xa0", F::invisible},   // U+2060
      {"\xe2\x81\xa4", F::invisible},   // U+2064
      {"\xe2\x81\xa5", F::unassigned},  // U+2065, unassigned
      {"\xe2\x81\xa6", F::invisible},   // U+2066
      {"\xe2\x81\xaf", F::invisible},   // U+206F
      {"\xe2\x81\xb0", std::nullopt},   // U+2070 ⁰
      {"\xef\xbb\xbf", F::invisible},   // U+FEFF
      {"\xef\xbf\xb9", F::invisible},   // U+FFF9
      {"\xef\xbf\xbb", F::invisible},   // U+FFFB
      {"\xef\xbf\xbc", std::nullopt},   // U+FFFC
      {"ok\xe2\x80\x8b"
       " y",
       F::invisible},  // the first fault counts
      // Unicode's classes beyond those, each by a character and its neighbours.
      {"\xe3\x85\xa3", std::nullopt},        // U+3163 ㅣ
      {"\xe3\x85\xa4", F::invisible},        // U+3164 HANGUL FILLER
      {"\xe3\x85\xa5", std::nullopt},        // U+3165 ㅥ
      {"\xef\xb8\x80", F::invisible},        // U+FE00 VARIATION SELECTOR-1
      {"\xef\xb8\x8f", F::invisible},        // U+FE0F VARIATION SELECTOR-16
      {"\xef\xb8\x90", std::nullopt},        // U+FE10 ︐
      {"\xf3\xa0\x80\x81", F::invisible},    // U+E0001 LANGUAGE TAG
      {"\xf3\xa0\x80\x80", F::unassigned},   // U+E0000
      {"\xcd\xb7", std::nullopt},            // U+0377 ͷ
      {"\xcd\xb8", F::unassigned},           // U+0378
      {"\xef\xb7\x90", F::unassigned},       // U+FDD0, a noncharacter
      {"\xef\xbf\xbf", F::unassigned},       // U+FFFF, a noncharacter
      {"\xee\x80\x80", std::nullopt},        // U+E000, private use: drawn as its font says
      {"\xe2\x9f\xbf", std::nullopt},        // U+27FF
      {"\xe2\xa0\x80", F::looks_blank},      // U+2800 BRAILLE PATTERN BLANK
      {"\xe2\xa0\x81", std::nullopt},        // U+2801 ⠁
      {"\xe2\x88\x94", std::nullopt},        // U+2214 ∔
      {"\xe2\x88\x95", F::like_slash},       // U+2215 DIVISION SLASH
      {"\xe2\x88\x96", F::like_backslash},   // U+2216 SET MINUS
      {"\xe2\x88\x97", std::nullopt},        // U+2217 ∗
      {"\xe2\x80\xa4", F::like_dot},         // U+2024 ONE DOT LEADER
      {"\xe2\x80\xa5", std::nullopt},        // U+2025 ‥
      {"\xef\xbc\x8e", F::like_dot},         // U+FF0E FULLWIDTH FULL STOP
      {"\xef\xbc\x8f", F::like_slash},       // U+FF0F FULLWIDTH SOLIDUS
      {"\xef\xbc\xbc", F::like_backslash},   // U+FF3C FULLWIDTH REVERSE SOLIDUS
      {"\xf0\x93\x90\xb0", F::invisible},    // U+13430 EGYPTIAN HIEROGLYPH VERTICAL JOINER
      {"\xf0\x93\x91\x81", F::looks_blank},  // U+13441 EGYPTIAN HIEROGLYPH FULL BLANK
      {"e\xcc\x81", std::nullopt},           // a mark is no fault by itself
      {"\xf0\x9f\x98\x80", std::nullopt},    // U+1F600, four bytes taken whole
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_character_fault(c.text), c.fault) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace korvante
