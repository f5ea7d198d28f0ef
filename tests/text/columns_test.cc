#include "text/columns.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(Columns, WideCharactersTakeTwoJoiningMarksNone) {
  const struct {
    std::string text;
    std::size_t columns;
  } cases[] = {
      {"", 0},
      {"KORVANTE", 8},
      {"ñandú", 5},
      {"cafe\xcc\x81", 4},              // U+0301 is drawn over the e
      {"\xe6\xbc\xa2\xe5\xad\x97", 4},  // 漢字
      {"\xe3\x81\x8b\xe3\x81\xaa", 4},  // かな
      {"\xea\xb0\x80", 2},              // 가
      {"\xef\xbc\xa1", 2},              // FULLWIDTH LATIN CAPITAL LETTER A
      {"\xef\xbd\xb1", 1},              // HALFWIDTH KATAKANA LETTER A
      {"\xf0\x9f\x98\x80", 2},          // 😀
      {"\xf0\xa0\x80\x80", 2},          // U+20000, a CJK ideograph beyond 16 bits
      {"\xe0\xa4\x95\xe0\xa4\xbe", 2},  // का: a vowel sign that takes a column (Mc)
      {"a\xe2\x83\x9d", 1},             // U+20DD COMBINING ENCLOSING CIRCLE (Me)
      {"\xe2\x94\x8c\xe2\x94\x80", 2},  // ┌─, drawn one column each on the menus
      {"\xff\xfe", 2},                  // bytes that are not UTF-8: one each
  };
  for (const auto& c : cases) EXPECT_EQ(text_columns(c.text), c.columns) << testing::PrintToString(c.text);
}

// From column 12 of an 80-column row, as a result line: 69 columns fit.
TEST(Columns, RowsAreCountedAsATerminalWrapsThem) {
  const std::string han = "\xe6\xbc\xa2";  // 漢
  const auto times = [](const std::string& piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
  };
  const struct {
    std::string text;
    std::size_t column, width, rows;
  } cases[] = {
      {"", 12, 80, 1},
      {std::string(69, 'k'), 12, 80, 1},
      {std::string(70, 'k'), 12, 80, 2},
      {std::string(149, 'k'), 12, 80, 2},
      {std::string(150, 'k'), 12, 80, 3},
      {times(han, 34), 12, 80, 1},  // 68 columns
      {times(han, 35), 12, 80, 2},  // the 35th does not fit in the one column left
      {times(han, 35), 11, 80, 1},
      {std::string(68, 'k') + han, 12, 80, 2},  // one column left, and a wide character
      {times(han, 75), 12, 80, 3},              // 34 on the first row, 40 on the second
      {times(han, 74), 12, 80, 2},
      {times("e\xcc\x81", 69), 12, 80, 1},  // marks take no column
      {std::string(69, 'k'), 12, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wrapped_rows(c.text, c.column, c.width), c.rows) << c.text.size() << " bytes from " << c.column;
  }
}

TEST(Columns, APrefixKeepsTheMarksOfItsLastCharacter) {
  EXPECT_EQ(prefix_with_marks("abcdef", 3), "abc");
  EXPECT_EQ(prefix_with_marks("abc\xcc\x81\xcc\xa3"
                              "d",
                              3),
            "abc\xcc\x81\xcc\xa3");
  EXPECT_EQ(prefix_with_marks("ab\xcc\x81"
                              "c",
                              1),
            "a");
  EXPECT_EQ(prefix_with_marks("ab", 5), "ab");
  EXPECT_EQ(prefix_with_marks("a\xff\xcc\x81", 1), "a");  // a stray byte is no mark
  EXPECT_TRUE(is_mark(0x093E));                           // DEVANAGARI VOWEL SIGN AA (Mc)
  EXPECT_TRUE(is_mark(0x20DD));                           // COMBINING ENCLOSING CIRCLE (Me)
  EXPECT_FALSE(is_mark(0x200D));                          // ZERO WIDTH JOINER: a format character
}

}  // namespace
}  // namespace korvante
