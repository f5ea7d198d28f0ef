#include "text/characters.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(Characters, ControlCharactersAreShownEscaped) {
  EXPECT_EQ(printable("ok ñ"), "ok ñ");
  EXPECT_EQ(printable("a\x1b[2Jb"), "a\\x1B[2Jb");
  EXPECT_EQ(printable("\x7f\t"), "\\x7F\\x09");
  EXPECT_EQ(printable("a\xc2\x9b" "1m"), "a\\xC2\\x9B1m");
  EXPECT_EQ(printable("\xc2\xa0\xff"), "\xc2\xa0\xff") << "no control, left as it is";
  EXPECT_TRUE(has_control_character("x\x01"));
  EXPECT_FALSE(has_control_character("/tmp/ñ/K"));
}

TEST(Characters, BlanksAndControlsAreWhatANameMayNotHold) {
  const struct {
    std::string_view text;
    bool refused;
  } cases[] = {
      {"/tmp/ñ/K", false}, {"a b", true},       {"a\tb", true},  {"a\x7f", true},
      {"a\xc2\x85", true}, {"a\xc2\xa0" "b", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(has_blank_or_control(c.text), c.refused) << printable(c.text);
}

}  // namespace
}  // namespace korvante
