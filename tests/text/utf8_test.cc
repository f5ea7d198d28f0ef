/*
 * Tests the UTF-8 reader of text/utf8.h. first_character takes a whole well-formed character, or
 * else a single byte with no code point. The Characters range walks a text by that same rule, and
 * utf8_prefix and utf8_length count characters that way. is_valid_utf8 accepts only text that is
 * well-formed throughout, and cut_character_at_end finds a lead byte left short at the end of a
 * buffer. The same malformed forms recur through the tables: truncated, stray continuation,
 * overlong, surrogate, beyond U+10FFFF and 0xFF.
 */
#include "text/utf8.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace korvante {
namespace {

using namespace std::string_literals;

// A malformed sequence yields only its first byte, so reading resumes at the byte after it.
// "\xc3x" gives \xc3 alone and leaves the x to follow.
TEST(Utf8, EachCharacterIsTakenWholeAndEachByteOfNoneAlone) {
  const struct {
    std::string text;
    std::size_t bytes;
    std::optional<char32_t> point;
  } cases[] = {
      {"A", 1, U'A'},
      {"\0x"s, 1, U'\0'},
      {"\xc3\xb1", 2, U'ñ'},
      {"\xe2\x80\x8bx", 3, 0x200B},
      {"\xf0\x9f\x98\x80", 4, 0x1F600},
      {"\xf4\x8f\xbf\xbf", 4, 0x10FFFF},
      {"\xc3", 1, std::nullopt},  // a character cut short is one byte
      {"\xc3x", 1, std::nullopt},
      {"\x80", 1, std::nullopt},              // a stray continuation byte
      {"\xc0\xaf", 1, std::nullopt},          // an overlong "/"
      {"\xe0\x80\xaf", 1, std::nullopt},      // and in three bytes
      {"\xed\xa0\x80", 1, std::nullopt},      // a surrogate
      {"\xf4\x90\x80\x80", 1, std::nullopt},  // beyond U+10FFFF
      {"\xff", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    const Character character = first_character(c.text);
    EXPECT_EQ(character.bytes, c.text.substr(0, c.bytes)) << testing::PrintToString(c.text);
    EXPECT_EQ(character.point, c.point) << testing::PrintToString(c.text);
  }
}

TEST(Utf8, TheWalkGivesEveryCharacterInOrder) {
  // The text mixes ASCII, two- and three-byte characters, a 0xFF byte and a lead byte cut at the
  // end, and must come out as exactly five pieces in order.
  const std::string text = "a\xc3\xb1\xff\xe2\x94\x8c\xc3";
  std::vector<std::string_view> pieces;
  std::vector<std::optional<char32_t>> points;
  for (const Character& character : Characters(text)) {
    pieces.push_back(character.bytes);
    points.push_back(character.point);
  }
  EXPECT_EQ(pieces, (std::vector<std::string_view>{"a", "\xc3\xb1", "\xff", "\xe2\x94\x8c", "\xc3"}));
  EXPECT_EQ(points, (std::vector<std::optional<char32_t>>{U'a', U'ñ', std::nullopt, U'┌', std::nullopt}));
  EXPECT_TRUE(Characters("").begin() == Characters("").end()) << "no character in no text";
}

TEST(Utf8, EveryCodePointIsWrittenAndReadBack) {
  for (char32_t point = 0; point <= 0x10FFFF; ++point) {
    // Surrogates are skipped because append_utf8 has no valid form to write for them.
    if (point >= 0xD800 && point <= 0xDFFF) continue;
    std::string text;
    append_utf8(text, point);
    const Character character = first_character(text);
    // Equal sizes show first_character consumed every byte append_utf8 wrote, no more and no
    // fewer.
    ASSERT_EQ(character.bytes.size(), text.size()) << std::hex << static_cast<std::uint32_t>(point);
    ASSERT_EQ(character.point, point) << std::hex << static_cast<std::uint32_t>(point);
  }
}

// A prefix keeps whole characters only. In "\xe2\x94x" the cut three-byte lead and its
// continuation each count as one character, so a limit of 1 keeps \xe2 alone.
TEST(Utf8, CutsCountCharactersAndNeverSplitOne) {
  const struct {
    std::string text;
    std::size_t max_chars;
    std::string prefix;
  } cases[] = {
      {"ABCDEFGHIJKL", 9, "ABCDEFGHI"},
      {"añoñoñoñoñoño", 4, "añoñ"},
      {"┌─┐", 2, "┌─"},
      {"ab", 5, "ab"},
      // Bytes that are no character count one each.
      {"\xff\xfe"
       "abc",
       3,
       "\xff\xfe"
       "a"},
      // A lead byte without its continuation is one character, alone.
      {"\xc3"
       "abc",
       2,
       "\xc3"
       "a"},
      {"\xe2\x94"
       "x",
       1, "\xe2"},
      // Overlong and surrogate forms are not characters.
      {"\xc0\xaf"
       "x",
       2, "\xc0\xaf"},
      {"\xed\xa0\x80", 1, "\xed"},
      {"\xf0\x9f\x98\x80z", 1, "\xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_prefix(c.text, c.max_chars), c.prefix) << c.text;
  }
  EXPECT_EQ(utf8_length("Módulo"), 6u);
  EXPECT_EQ(utf8_length("\xff\xff"), 2u);
  EXPECT_EQ(utf8_length(""), 0u);
}

TEST(IsValidUtf8, WholeTextMustBeWellFormed) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},      {"ABACO", true},    {"Año ┌─┐", true},   {"\xf0\x9f\x98\x80", true}, {"a\0b"s, true},
      {"\xff", false}, {"abc\xc3", false}, {"\xc0\xaf", false}, {"\xed\xa0\x80", false},    {"\xf4\x90\x80\x80", false},
      {"\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.text), c.valid) << testing::PrintToString(c.text);
}

// Only a lead byte whose missing continuations could still arrive counts as cut. 0xFF and 0xC0 can
// begin no character, and continuations with no lead are left as they are, so all three give 0.
TEST(CutCharacterAtEnd, OnlyALeadByteShortOfItsContinuations) {
  const struct {
    std::string bytes;
    std::size_t cut;
  } cases[] = {
      {"", 0},
      {"ab", 0},
      {"ab\xc3", 1},
      {"ab\xe2\x82", 2},
      {"ab\xf0\x9f\x98", 3},
      {"ab\xc3\xb1", 0},          // whole
      {"ab\xe2\x82\xac", 0},      // whole
      {"ab\xf0\x9f\x98\x80", 0},  // whole
      {"ab\xff", 0},              // no character begins with 0xFF
      {"ab\xc0", 0},              // nor with 0xC0
      {"ab\x80\x80", 0},          // continuations with no lead
      {"\xe2\x82", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(cut_character_at_end(c.bytes), c.cut) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace korvante
