#include "launcher/name_rules.h"

#include <gtest/gtest.h>

#include "tests/support/code_page_1252.h"
#include "tests/support/code_page_1258.h"
#include "tests/support/code_page_949.h"

namespace korvante {
namespace {

TEST(NameRules, WhatSplitsLeavesTheFolderReachesTheTerminalOrReadsAsAnotherIsRefused) {
  const struct {
    std::string name;
    std::optional<NameFault> posix, windows;
  } cases[] = {
      {"ENC1", std::nullopt, std::nullopt},
      {"ñandú", std::nullopt, std::nullopt},
      {"a.b", std::nullopt, std::nullopt},  // the "." is the root prompt's own rule
      {";$(x)'&`", std::nullopt, std::nullopt},
      {"", NameFault::empty, NameFault::empty},
      {"a b", NameFault::blank, NameFault::blank},
      {" ", NameFault::blank, NameFault::blank},
      {"../x", NameFault::slash, NameFault::slash},
      {"a\tb", NameFault::control, NameFault::control},
      {std::string("a\0b", 3), NameFault::control, NameFault::control},
      {"\x1b[2J", NameFault::control, NameFault::control},
      {"\x7f", NameFault::control, NameFault::control},
      {"a\xc2\x80", NameFault::control, NameFault::control},
      {"a\xc2\x9f", NameFault::control, NameFault::control},
      // What cannot be seen, or looks like a blank: the name would read as
      // another ("a b", "ab").
      {"a\xc2\xa0"
       "b",
       NameFault::blank, NameFault::blank},  // a no-break space
      {"\xc2\xa0", NameFault::blank, NameFault::blank},
      {"a\xe2\x80\x83"
       "b",
       NameFault::blank, NameFault::blank},                   // an em space
      {"a\xe3\x80\x80", NameFault::blank, NameFault::blank},  // an ideographic space
      {"a\xe2\x80\xa8"
       "b",
       NameFault::blank, NameFault::blank},                   // a line separator
      {"a\xe2\x80\xa9", NameFault::blank, NameFault::blank},  // a paragraph separator
      {"a\xe2\x80\x8b"
       "b",
       NameFault::invisible, NameFault::invisible},  // a zero-width space
      {"a\xe2\x80\xae"
       "b",
       NameFault::invisible, NameFault::invisible},  // a right-to-left override
      {"a\xef\xbb\xbf"
       "b",
       NameFault::invisible, NameFault::invisible},  // a byte order mark inside
      {"\xef\xbb\xbf"
       "b",
       NameFault::invisible, NameFault::invisible},  // and at the start
      {"a\xc2\xad"
       "b",
       NameFault::invisible, NameFault::invisible},                   // a soft hyphen
      {"a\xe2\x81\xa0", NameFault::invisible, NameFault::invisible},  // a word joiner
      {"\xe2\x81\xa6"
       "a",
       NameFault::invisible, NameFault::invisible},  // a left-to-right isolate
      // What reads as another name by Unicode's tables, on both systems.
      {"P\xe2\xa0\x80Q", NameFault::looks_blank, NameFault::looks_blank},        // BRAILLE PATTERN BLANK
      {"P\xe2\x88\x95Q", NameFault::like_slash, NameFault::like_slash},          // DIVISION SLASH
      {"P\xef\xbc\xbcQ", NameFault::like_backslash, NameFault::like_backslash},  // FULLWIDTH REVERSE SOLIDUS
      {"P\xe2\x80\xa4Q", NameFault::like_dot, NameFault::like_dot},              // ONE DOT LEADER
      {"P\xe2\x81\xa5Q", NameFault::unassigned, NameFault::unassigned},          // U+2065
      {"cafe\xcc\x81", NameFault::not_composed, NameFault::not_composed},
      {"a\\b\xcc\x81", std::nullopt, NameFault::windows_character},  // the one rule of each character first
      {"\xff"
       "e\xcc\x81",
       NameFault::not_composed, NameFault::not_composed},
      // What only Windows refuses: its reserved characters and devices, and
      // bytes that no UTF-16 name can hold.
      // One row for each reserved character, each alone in its name.
      {"a\\b", std::nullopt, NameFault::windows_character},
      {"C:x", std::nullopt, NameFault::windows_character},
      {"a*", std::nullopt, NameFault::windows_character},
      {"a?", std::nullopt, NameFault::windows_character},
      {"\"&calc.exe", std::nullopt, NameFault::windows_character},
      {"a<b", std::nullopt, NameFault::windows_character},
      {"a>b", std::nullopt, NameFault::windows_character},
      {"a|b", std::nullopt, NameFault::windows_character},
      {"\xff\xfe", std::nullopt, NameFault::undefined_byte},
      {"a\x81", std::nullopt, NameFault::undefined_byte},
      {"CON", std::nullopt, NameFault::windows_device},
      {"con", std::nullopt, NameFault::windows_device},
      {"Nul.txt", std::nullopt, NameFault::windows_device},
      {"COM1", std::nullopt, NameFault::windows_device},
      {"lpt9.x.y", std::nullopt, NameFault::windows_device},
      {"COM¹", std::nullopt, NameFault::windows_device},
      {"CONIN$", std::nullopt, NameFault::windows_device},
      {"conout$", std::nullopt, NameFault::windows_device},
      {"AUX", std::nullopt, NameFault::windows_device},
      {"aux.dta", std::nullopt, NameFault::windows_device},
      {"PRN", std::nullopt, NameFault::windows_device},
      {"Prn.rsa", std::nullopt, NameFault::windows_device},
      {"COM9", std::nullopt, NameFault::windows_device},
      {"LPT1", std::nullopt, NameFault::windows_device},
      {"AUXILIAR", std::nullopt, std::nullopt},
      {"PRNX", std::nullopt, std::nullopt},
      {"COM0", std::nullopt, std::nullopt},
      {"COM10", std::nullopt, std::nullopt},
      {"CONSOLA", std::nullopt, std::nullopt},
      {"ACON", std::nullopt, std::nullopt},
      {"%CMDCMDLINE:~-1%", std::nullopt, NameFault::windows_character},
      {"%PATH%", std::nullopt, std::nullopt},  // the batch-file runner has its own rule for "%"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(name_fault(c.name, NameRules::posix), c.posix) << testing::PrintToString(c.name);
    EXPECT_EQ(name_fault(c.name, NameRules::windows), c.windows) << testing::PrintToString(c.name);
  }
}

TEST(NameRules, WhereProgramsReadAnAnsiCodePageEachCharacterNeedsAFormThere) {
  const NameRules windows_1252{NameRules::System::windows, testing_support::has_1252_form};
  const struct {
    std::string name;
    std::optional<NameFault> fault;
  } cases[] = {
      {"Energía", std::nullopt},
      {"ñandú€", std::nullopt},
      {"Ωmega", NameFault::no_ansi_form},
      {"Erdoğan", NameFault::no_ansi_form},  // not "Erdogan", which names another file
      // The other rules first: what no Windows name holds at all.
      {"Ω b", NameFault::blank},
      {"Ω:", NameFault::windows_character},
      {"\xed", NameFault::undefined_byte},
      {"a\xe2\x80\x8b", NameFault::invisible},  // has no form in 1252 either: the plainer reason
      {"CON", NameFault::windows_device},
      {"", NameFault::empty},
  };
  for (const auto& c : cases) EXPECT_EQ(name_fault(c.name, windows_1252), c.fault) << c.name;
  EXPECT_EQ(name_fault("Ωmega", NameRules::windows), std::nullopt) << "no code page, no such rule";
  EXPECT_EQ(name_fault("Ωmega", NameRules::posix), std::nullopt) << "Linux passes the bytes on";
}

// A Korean Windows has a form for the Hangul filler, which shows as a
// blank, and a Vietnamese one for the joining acute accent, which makes
// "cafe" read as "café": the code page lets them pass, the name rules
// refuse them by themselves, in the text as read in that code page.
TEST(NameRules, WhatTheCodePageHoldsIsRefusedAllTheSame) {
  using namespace testing_support;
  const NameRules windows_949{NameRules::System::windows, has_949_form};
  const NameRules windows_1258{NameRules::System::windows, has_1258_form};
  const struct {
    std::string bytes;  // as a script in the code page gives them
    const AnsiCodePage& page;
    NameRules rules;
    std::string text;
    std::optional<NameFault> fault;
  } cases[] = {
      {"P\xa4\xd4Q", code_page_949_excerpt(), windows_949, "P\xe3\x85\xa4Q", NameFault::invisible},
      {"\xa4\xa1\xa4\xbf", code_page_949_excerpt(), windows_949, "\xe3\x84\xb1\xe3\x85\x8f", std::nullopt},  // ㄱㅏ
      {"cafe\xec", code_page_1258(), windows_1258, "cafe\xcc\x81", NameFault::not_composed},
      {"caf\xe9", code_page_1258(), windows_1258, "caf\xc3\xa9", std::nullopt},
      {"\xd0\xe0", code_page_1258(), windows_1258, "\xc4\x90\xc3\xa0", std::nullopt},  // Đà
      {"P\xa0Q", code_page_1258(), windows_1258, "P\xc2\xa0Q", NameFault::blank},
  };
  for (const auto& c : cases) {
    const std::string text = utf8_from_outside(c.bytes, c.page);
    EXPECT_EQ(text, c.text) << testing::PrintToString(c.bytes);
    EXPECT_TRUE(has_ansi_form(text, c.page)) << "the code page has a form for " << testing::PrintToString(c.bytes);
    EXPECT_EQ(name_fault(text, c.rules), c.fault) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace korvante
