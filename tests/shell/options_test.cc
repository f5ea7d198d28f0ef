/*
 * Checks how requested turns arguments into a menu, help or version request, and how help_text
 * lays out the help for the POSIX and Windows facts.
 */
#include "shell/options.h"

#include <sstream>

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace korvante {
namespace {

TEST(Options, WhatTheArgumentsAskFor) {
  const struct {
    std::vector<std::string> arguments;
    bool slash_help;
    Request request;
  } cases[] = {
      {{}, false, Request::menu},
      {{"--help"}, false, Request::help},
      {{"-h"}, false, Request::help},
      {{"--version"}, false, Request::version},
      {{"x", "--help"}, false, Request::help},
      {{"--version", "--help"}, false, Request::version},
      {{"--help", "--version"}, false, Request::help},
      {{"/?"}, false, Request::menu},
      {{"/?"}, true, Request::help},
      {{"-H"}, true, Request::menu},
      {{"--HELP"}, false, Request::menu},
      {{"-v"}, false, Request::menu},
      {{"--"}, false, Request::menu},
      {{""}, false, Request::menu},
  };
  // The first argument that exactly matches a known option decides. Other arguments are skipped,
  // matching is case-sensitive, and "/?" counts only when slash help is on.
  for (const auto& c : cases) {
    EXPECT_EQ(requested(c.arguments, c.slash_help), c.request) << testing::PrintToString(c.arguments);
  }
}

TEST(Options, TheHelpFitsATerminalAndNamesWhatMatters) {
  const HelpFacts facts[] = {
      {"/KORVANTE", "-h, --help", "man korvante (en español: man -L es korvante) y man 7 korvante-suite"},
      {"\\KORVANTE (en la unidad actual)", "/?, -h, --help", "README.md y LEAME.txt, junto a korvante.exe"},
  };
  for (const HelpFacts& f : facts) {
    const std::string help = help_text(f);
    EXPECT_NE(help.find("KORVANTE_HOME"), std::string::npos);
    EXPECT_NE(help.find(std::string(f.default_root)), std::string::npos);
    EXPECT_NE(help.find("Manual: " + std::string(f.manual) + "\n"), std::string::npos);
    std::istringstream lines(help);
    std::size_t help_column = 0, version_column = 0;
    for (std::string line; std::getline(lines, line);) {
      // Lengths are counted in UTF-8 characters, not bytes, so accented Spanish text is measured
      // as it is shown.
      EXPECT_LE(utf8_length(line), 79u) << line;
      if (line.starts_with("  " + std::string(f.help_options))) help_column = line.find("muestra");
      if (line.find("--version  ") != std::string::npos) version_column = line.find("muestra");
      if (line.find("--version  ") != std::string::npos) {
        // --version must start under the last "--" of the help options, at 2 plus that offset.
        // That is 2+4 for "-h, --help" and 2+8 for "/?, -h, --help".
        EXPECT_EQ(line.find("--version"), 2 + std::string(f.help_options).rfind("--")) << "under --help";
      }
    }
    EXPECT_NE(help_column, 0u);
    // A help_column of zero would mean the help options line was never found.
    EXPECT_EQ(help_column, version_column) << help;
  }
}

}  // namespace
}  // namespace korvante
