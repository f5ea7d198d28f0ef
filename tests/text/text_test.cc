/*
 * Checks three text helpers from text/text.h against tables of input and expected output.
 * upper_case_in_place upper-cases ASCII letters only. parse_decimal stops at the first non-digit
 * and clamps out-of-range values to INT_MAX or INT_MIN. with_crlf_line_ends puts a carriage return
 * before each line feed.
 */
#include "text/text.h"

#include <climits>

#include <gtest/gtest.h>

namespace korvante {
namespace {

// The UTF-8 bytes of ó and ñ stay as they are, and so do "{" and "`", which sit just outside the
// a-z range.
TEST(UpperCase, ChangesOnlyAsciiLetters) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"abaco", "ABACO"}, {"1x", "1X"}, {"módulo", "MóDULO"}, {"Smic", "SMIC"}, {"a-z{}`", "A-Z{}`"},
      {"ñandú", "ñANDú"}, {"", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    upper_case_in_place(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

// All six C whitespace kinds are skipped before the number, and a sign must be followed at once by
// a digit. "0x1" gives 0 because reading stops at the x.
TEST(ParseDecimal, ReadsLikeScanningPercentD) {
  const struct {
    std::string in;
    std::optional<int> out;
  } cases[] = {
      {"  7", 7},
      {"-2", -2},
      {"+3", 3},
      {"12abc", 12},
      {"3 4", 3},
      {"007", 7},
      {"0x1", 0},
      {"\t\n\v\f\r 5", 5},
      {"2x", 2},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"- 1", std::nullopt},
      {"   ", std::nullopt},
      {"", std::nullopt},
      {"+-1", std::nullopt},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.in), c.out) << '"' << c.in << '"';
}

// Never another number that fits: 4294967297 wrapped to 32 bits is 1.
TEST(ParseDecimal, NumbersBeyondIntsRangeStandAtItsEnds) {
  const struct {
    std::string in;
    int out;
  } cases[] = {
      {"4294967297", INT_MAX},
      {"2147483648", INT_MAX},
      {"4294967296", INT_MAX},
      {"99999999999999999999999", INT_MAX},
      {"18446744073709551617x", INT_MAX},  // 2^64 + 1: would wrap 64 bits to 1
      {"-2147483649", INT_MIN},
      {"-4294967297", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
      {"0000000000000000000000000003", 3},  // long, but it fits
  };
  for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.in), c.out) << c.in;
}

// A carriage return already present is not taken as part of a line end, so "ya\r\n" gains a second
// one.
TEST(CrlfLineEnds, EveryLineFeedAndNothingElse) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"a\nb\n", "a\r\nb\r\n"}, {"\n\n", "\r\n\r\n"},     {"sin fin", "sin fin"},
      {"ya\r\n", "ya\r\r\n"},   {"\t┌─┐\n", "\t┌─┐\r\n"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(with_crlf_line_ends(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace korvante
