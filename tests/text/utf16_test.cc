/*
 * Tests conversion between UTF-8 and UTF-16 in both directions. Well-formed text must survive the
 * round trip exactly, including a NUL and surrogate pairs. Each malformed UTF-8 byte becomes one
 * U+FFFD, and an unpaired surrogate becomes U+FFFD in UTF-8. Every scalar value up to U+10FFFF
 * must go there and back. utf8_length from text/utf8.h serves as a cross-check that replacements
 * are counted the same way as characters.
 */
#include "text/utf16.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace korvante {
namespace {

using namespace std::string_literals;

TEST(Utf16FromUtf8, WellFormedText) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"ABACO", u"ABACO"},
      {"Módulo", u"M\u00F3dulo"},
      {"┌─┐│└┘═", u"\u250C\u2500\u2510\u2502\u2514\u2518\u2550"},
      {"\xf0\x9f\x98\x80", u"\xD83D\xDE00"},  // U+1F600, a surrogate pair
      {"\xf4\x8f\xbf\xbf", u"\xDBFF\xDFFF"},  // U+10FFFF, the last
      {"a\0b"s, u"a\0b"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf16_from_utf8(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
    EXPECT_EQ(utf8_from_utf16(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
  }
}

TEST(Utf16FromUtf8, EachByteOfNoCharacterBecomesOneReplacement) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\xff", u"\uFFFD"},
      {"\xc3"
       "a",
       u"\uFFFDa"},                                       // lead byte without its continuation
      {"\x80\xbf", u"\uFFFD\uFFFD"},                      // stray continuations
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD"},            // overlong "/" in three bytes
      {"\xf0\x80\x80\xaf", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // and in four
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"x\xf0\x9f\x98", u"x\uFFFD\uFFFD\uFFFD"},          // cut at the end
  };
  for (const auto& c : cases) {
    const std::u16string utf16 = utf16_from_utf8(c.utf8);
    EXPECT_EQ(utf16, c.utf16) << testing::PrintToString(c.utf8);
    // The replacements must match utf8_length, so a limit counted in characters on the UTF-8 gives
    // the same count after conversion: "\xe0\x80\xaf" is three characters and becomes three
    // U+FFFD.
    EXPECT_EQ(utf16.size(), utf8_length(c.utf8)) << "as many characters as the limits count";
  }
}

// In the last case the first high surrogate is replaced alone, and the second pairs with the low
// surrogate that follows it into U+1F600.
TEST(Utf8FromUtf16, UnpairedSurrogatesBecomeReplacements) {
  const struct {
    std::u16string utf16;
    std::string utf8;
  } cases[] = {
      {u"\xD83D", "\xef\xbf\xbd"},  // high at the end
      {u"\xD83D"
       u"a",
       "\xef\xbf\xbd"
       "a"},                                          // high before a non-surrogate
      {u"\xDE00", "\xef\xbf\xbd"},                    // low alone
      {u"\xDE00\xD83D", "\xef\xbf\xbd\xef\xbf\xbd"},  // the pair reversed
      {u"\xD83D\xD83D\xDE00", "\xef\xbf\xbd\xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_from_utf16(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
  }
}

TEST(Utf16, EveryCodePointGoesThereAndBack) {
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    // Surrogate code points are skipped because they have no UTF-8 form.
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    std::u16string utf16;
    if (code < 0x10000) {
      utf16 += static_cast<char16_t>(code);
    } else {
      // For U+1F600 the offset is 0xF600, giving high 0xD800|0x3D = 0xD83D and low 0xDC00|0x200 =
      // 0xDE00. Masking the code itself gives the same low bits, since 0x10000 has none set.
      utf16 += static_cast<char16_t>(0xD800 | ((code - 0x10000) >> 10));
      utf16 += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
    const std::string utf8 = utf8_from_utf16(utf16);
    ASSERT_TRUE(is_valid_utf8(utf8)) << std::hex << static_cast<std::uint32_t>(code);
    // A length of one shows the encoding reads back as a single character, not as several.
    ASSERT_EQ(utf8_length(utf8), 1u) << std::hex << static_cast<std::uint32_t>(code);
    ASSERT_EQ(utf16_from_utf8(utf8), utf16) << std::hex << static_cast<std::uint32_t>(code);
  }
}

}  // namespace
}  // namespace korvante
