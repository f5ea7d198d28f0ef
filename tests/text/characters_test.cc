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
      {"\xc2\xa0", F::blank},          // U+00A0
      {"\xc2\xa1", std::nullopt},      // U+00A1 ¡
      {"\xe1\x9a\x80", F::blank},      // U+1680
      {"\xe2\x80\x80", F::blank},      // U+2000
      {"\xe2\x80\x8a", F::blank},      // U+200A
      {"\xe2\x80\xa8", F::blank},      // U+2028 line separator
      {"\xe2\x80\xa9", F::blank},      // U+2029 paragraph separator
      {"\xe2\x80\xaf", F::blank},      // U+202F
      {"\xe2\x81\x9f", F::blank},      // U+205F
      {"\xe3\x80\x80", F::blank},      // U+3000
      {"\xc2\xad", F::invisible},      // U+00AD soft hyphen
      {"\xd8\x9c", F::invisible},      // U+061C
      {"\xe1\xa0\x8e", F::invisible},  // U+180E
      {"\xe2\x80\x8b", F::invisible},  // U+200B
      {"\xe2\x80\x8f", F::invisible},  // U+200F
      {"\xe2\x80\x90", std::nullopt},  // U+2010 hyphen
      {"\xe2\x80\xa7", std::nullopt},  // U+2027
      {"\xe2\x80\xaa", F::invisible},  // U+202A
      {"\xe2\x80\xae", F::invisible},  // U+202E
      {"\xe2\x81\xa0", F::invisible},  // U+2060
      {"\xe2\x81\xa4", F::invisible},  // U+2064
      {"\xe2\x81\xa5", std::nullopt},  // U+2065, unassigned
      {"\xe2\x81\xa6", F::invisible},  // U+2066
      {"\xe2\x81\xaf", F::invisible},  // U+206F
      {"\xe2\x81\xb0", std::nullopt},  // U+2070 ⁰
      {"\xef\xbb\xbf", F::invisible},  // U+FEFF
      {"\xef\xbf\xb9", F::invisible},  // U+FFF9
      {"\xef\xbf\xbb", F::invisible},  // U+FFFB
      {"\xef\xbf\xbc", std::nullopt},  // U+FFFC
      {"ok\xe2\x80\x8b"
       " y",
       F::invisible},  // the first fault counts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_character_fault(c.text), c.fault) << testing::PrintToString(c.text);
  }
}

TEST(Characters, EachCharacterIsCheckedWhole) {
  EXPECT_EQ(check_character("\xe2\x80\x8b"
                            "x")
                .length,
            3u);
  EXPECT_EQ(check_character("\xc3\xb1").length, 2u);
  EXPECT_EQ(check_character("\xc3").length, 1u) << "a cut character is one byte";
  EXPECT_EQ(check_character("\xf0\x9f\x98\x80").length, 4u);
  EXPECT_EQ(check_character("\xf0\x9f\x98\x80").fault, std::nullopt);
}

}  // namespace
}  // namespace korvante
