#include "console/win32/ansi_text.h"

#include <gtest/gtest.h>

#include "tests/support/code_page_1252.h"
#include "text/line_reader.h"

namespace korvante {
namespace {

using namespace std::string_literals;
using testing_support::code_page_1252;

TEST(Utf8FromOutside, Utf8StaysElseTheAnsiCodePageReadsTheLine) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"", ""},
      {"ENC1", "ENC1"},
      {"Energía", "Energía"},
      {"\xc3\xb1", "ñ"},  // UTF-8 first, though 1252 would read "Ã±"
      {"Energ\xed"
       "a",
       "Energía"},
      {"\xd1"
       "and\xfa",
       "Ñandú"},
      {"\x80 \x8a\x9f", "€ ŠŸ"},
      {"a\0\xed"s, "a\0í"s},
      // One byte that is not UTF-8 makes the whole line ANSI: the UTF-8
      // "é" in it is read as 1252's two characters.
      {"\xc3\xa9\xed", "Ã©í"},
      // Bytes 1252 defines no character for: the line stays as it came,
      // no UTF-8, and no name takes it.
      {"Energ\x81", "Energ\x81"},
      {"\x8d\x8f\x90\x9d", "\x8d\x8f\x90\x9d"},
      {"\xed\x81", "\xed\x81"},
      // A byte order mark is only the input's or the file's own.
      {"\xef\xbb\xbfx", "\xef\xbb\xbfx"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_from_outside(c.bytes, code_page_1252()), c.text) << testing::PrintToString(c.bytes);
    // The same where the undefined bytes decode as C1 controls, as Windows
    // decodes them: the byte is not passed off as the control.
    EXPECT_EQ(utf8_from_outside(c.bytes, testing_support::code_page_1252_as_decoded()), c.text)
        << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8FromOutside, ALineCutShortMayEndInsideAUtf8Character) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"ab\xc3", "ab"},         {"ab\xe2\x82", "ab"},
      {"ab\xf0\x9f\x98", "ab"}, {"x\xedyz\xed", "xíyzí"},  // ANSI before its end
      {"ab\xff", "abÿ"},                                   // no character begins with 0xFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_from_outside(c.bytes, code_page_1252(), true), c.text) << testing::PrintToString(c.bytes);
  }
  EXPECT_EQ(utf8_from_outside("ab\xc3", code_page_1252()), "abÃ") << "a whole line ends where it ends";
}

TEST(HasAnsiForm, OnlyCharactersOfTheCodePage) {
  for (const std::string name : {"", "ENC1", "Energía", "ñandú", "Œuvre€",
                                 "a\xc2\xa0"
                                 "b",
                                 "ÿ"}) {
    EXPECT_TRUE(has_ansi_form(name, code_page_1252())) << name;
  }
  // Ω, ā and ğ would reach a program of code page 1252 as "?" (or, best
  // fitted, as "a" and "g"); U+0081 is one of the bytes 1252 leaves
  // undefined; an emoji needs two UTF-16 units.
  for (const std::string name : {"Ωmega", "ā", "Erdoğan", "\xc2\x81", "a😀", "\xef\xbb\xbfx"}) {
    EXPECT_FALSE(has_ansi_form(name, code_page_1252())) << name;
  }
}

using Lines = std::vector<std::pair<LineRead, std::string>>;

// Every line of `bytes` as the line reader gives it, decoded as outside
// text is on Windows.
Lines lines_of(const std::string& bytes, std::size_t max_chars, LineRest rest = LineRest::drop) {
  std::size_t at = 0;
  ByteStream in{[&]() -> int { return at == bytes.size() ? -1 : static_cast<unsigned char>(bytes[at++]); }};
  in.decode_line = outside_text_lines(code_page_1252());
  Lines lines;
  std::string line;
  for (LineRead read; (read = read_text_line(in, line, max_chars, rest)) != LineRead::ended;) {
    lines.emplace_back(read, line);
  }
  return lines;
}

TEST(OutsideTextLines, EachLineOnItsOwnAndTheByteOrderMarkOnlyAtTheStart) {
  using R = LineRead;
  EXPECT_EQ(lines_of("\xef\xbb\xbf"
                     "Energ\xed"
                     "a\r\n\xef\xbb\xbfx\r\nEnergía\r\n\xd1"
                     "and\xfa",
                     19),
            (Lines{{R::whole, "Energía"}, {R::whole, "\xef\xbb\xbfx"}, {R::whole, "Energía"}, {R::whole, "Ñandú"}}));
  EXPECT_EQ(lines_of("\xef\xbb\xbf"
                     "Energía\r\n",
                     19),
            (Lines{{R::whole, "Energía"}}));
  EXPECT_EQ(lines_of("\xef\xbb\xbf\r\n", 19), (Lines{{R::whole, ""}}));
  // Two scripts joined (type a.txt b.txt), the second saved with a byte
  // order mark: the mark opens a later line and stays, for the name rules.
  EXPECT_EQ(lines_of("Energ\xed"
                     "a\r\n\xef\xbb\xbf"
                     "x\r\n",
                     19),
            (Lines{{R::whole, "Energía"},
                   {R::whole,
                    "\xef\xbb\xbf"
                    "x"}}));
  EXPECT_EQ(lines_of("a\n\xef\xbb\xbf"
                     "b\n\xef\xbb\xbf"
                     "c\n",
                     19),
            (Lines{{R::whole, "a"},
                   {R::whole,
                    "\xef\xbb\xbf"
                    "b"},
                   {R::whole,
                    "\xef\xbb\xbf"
                    "c"}}));
}

TEST(OutsideTextLines, TheCharactersAreCountedOnceDecoded) {
  using R = LineRead;
  EXPECT_EQ(lines_of("Energ\xed"
                     "a\n",
                     7),
            (Lines{{R::whole, "Energía"}}));
  EXPECT_EQ(lines_of("Energ\xed"
                     "a\n",
                     6),
            (Lines{{R::cut, "Energí"}}));
  // Three characters in 1252, though two as UTF-8 with one stray byte.
  EXPECT_EQ(lines_of("\xc3\xa9\xed\n", 2), (Lines{{R::cut, "Ã©"}}));
  // A UTF-8 line beyond the bytes a line keeps stays UTF-8, in either way
  // of reading on, though the bytes kept end inside a character.
  std::string euros;
  for (int i = 0; i < 30; ++i) euros += "€";
  std::string nineteen;
  for (int i = 0; i < 19; ++i) nineteen += "€";
  EXPECT_EQ(lines_of(euros + "\n", 19), (Lines{{R::cut, nineteen}}));
  EXPECT_EQ(lines_of(euros + "\n", 19, LineRest::leave).front(), std::make_pair(R::cut, nineteen));
}

}  // namespace
}  // namespace korvante
