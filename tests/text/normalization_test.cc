#include "text/normalization.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

// Each step of the composition, by a case that needs it; the whole of
// Unicode's own test data is tried by normalization_conformance_test.cc.
TEST(Normalization, NfcDecomposesOrdersAndComposes) {
  const struct {
    std::u32string text, composed;
  } cases[] = {
      {U"", U""},
      {U"cafe\u0301", U"caf\u00E9"},  // a letter and its accent
      {U"caf\u00E9", U"caf\u00E9"},   // already composed
      {U"\u212B", U"\u00C5"},         // ANGSTROM SIGN: a singleton, never composed back
      {U"A\u030A", U"\u00C5"},
      {U"\u1E0B\u0323", U"\u1E0D\u0307"},         // ḍ̇: the dot below composes first
      {U"a\u0301\u0323", U"\u1EA1\u0301"},        // marks put in their order, then composed
      {U"a\u0323\u0302\u0301", U"\u1EAD\u0301"},  // ậ: composed twice over
      {U"x\u0323\u0301", U"x\u0323\u0301"},       // no letter holds x with either
      {U"\u0958", U"\u0915\u093C"},               // DEVANAGARI LETTER QA: excluded from composition
      {U"\u0344", U"\u0308\u0301"},               // a mark that decomposes into two
      {U"e\u0301\u0301", U"\u00E9\u0301"},        // é holds no second acute
      {U"a\u05B0\u0301", U"\u00E1\u05B0"},        // a mark of lower class does not block
      {U"\u0301e", U"\u0301e"},                   // a text that opens with a mark
      {U"\u1100\u1161", U"\uAC00"},               // Hangul L V
      {U"\u1100\u1161\u11A8", U"\uAC01"},         // Hangul L V T
      {U"\uAC00\u11A8", U"\uAC01"},               // LV T
      {U"\uAC01", U"\uAC01"},
      {U"\u1100\u0301\u1161", U"\u1100\u0301\u1161"},  // a mark between jamo blocks them
      {U"\U0001D15E", U"\U0001D157\U0001D165"},        // MUSICAL SYMBOL HALF NOTE: excluded, beyond 16 bits
      {U"\U00011099\U000110BA", U"\U0001109A"},        // KAITHI LETTER DDDHA: composed beyond 16 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nfc(c.text), c.composed) << testing::PrintToString(std::u32string(c.text));
  }
}

TEST(Normalization, ANameIsTakenOnlyAsComposed) {
  const struct {
    std::string text;
    bool composed;
  } cases[] = {
      {"", true},
      {"ENC1", true},
      {"caf\xc3\xa9", true},                // é, U+00E9
      {"cafe\xcc\x81", false},              // e, U+0301
      {"\xe2\x84\xab", false},              // U+212B
      {"\xea\xb0\x80", true},               // 가
      {"\xe1\x84\x80\xe1\x85\xa1", false},  // its jamo
      {"x\xcc\xa3\xcc\x81", true},
      {"x\xcc\x81\xcc\xa3", false},
      // A byte that is not UTF-8 composes with nothing and stands between.
      {"\xff\xfe", true},
      {"e\xff\xcc\x81", true},
      {"e\xcc\x81\xff", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_nfc(c.text), c.composed) << testing::PrintToString(c.text);
}

TEST(Normalization, WhatCompositionMayChange) {
  EXPECT_TRUE(may_change_in_nfc(0x0301));  // Maybe: composes with the letter before it
  EXPECT_TRUE(may_change_in_nfc(0x212B));  // No
  EXPECT_TRUE(may_change_in_nfc(0x0323));  // a combining class: may be moved
  EXPECT_TRUE(may_change_in_nfc(0x1161));  // a Hangul vowel
  EXPECT_FALSE(may_change_in_nfc(0x00E9));
  EXPECT_FALSE(may_change_in_nfc('e'));
  EXPECT_FALSE(may_change_in_nfc(0xAC00));
}

}  // namespace
}  // namespace korvante
