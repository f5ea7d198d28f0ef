#include "launcher/name_rules.h"

#include <gtest/gtest.h>

#include "tests/support/code_page_1252.h"

namespace korvante {
namespace {

TEST(NameRules, WhatSplitsLeavesTheFolderOrReachesTheTerminalIsRefused) {
  const struct {
    std::string name;
    std::optional<NameFault> posix, windows;
  } cases[] = {
      {"ENC1", std::nullopt, std::nullopt},
      {"ñandú", std::nullopt, std::nullopt},
      {"a.b", std::nullopt, std::nullopt},  // the "." is the root prompt's own rule
      {";$(x)'&`", std::nullopt, std::nullopt},
      {"a\xc2\xa0" "b", std::nullopt, std::nullopt},  // a no-break space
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
      {"\xc2\xa0", std::nullopt, std::nullopt},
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
      {"\xff\xfe", std::nullopt, NameFault::windows_character},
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
      {"\xef\xbb\xbfx", NameFault::no_ansi_form},
      // The other rules first: what no Windows name holds at all.
      {"Ω b", NameFault::blank},
      {"Ω:", NameFault::windows_character},
      {"\xed", NameFault::windows_character},
      {"CON", NameFault::windows_device},
      {"", NameFault::empty},
  };
  for (const auto& c : cases) EXPECT_EQ(name_fault(c.name, windows_1252), c.fault) << c.name;
  EXPECT_EQ(name_fault("Ωmega", NameRules::windows), std::nullopt) << "no code page, no such rule";
  EXPECT_EQ(name_fault("Ωmega", NameRules::posix), std::nullopt) << "Linux passes the bytes on";
}

}  // namespace
}  // namespace korvante
