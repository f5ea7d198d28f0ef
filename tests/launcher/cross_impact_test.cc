/*
 * Drives the launcher through the fake console with typed input and checks the command lines it
 * runs and what it writes to the transcript. in_submenu enters the submenu with "\n3\n" from the
 * main menu and appends "0\n" to leave it. In the submenu, choices 1 and 3 run SMICDAT and
 * SMICPRO, and 2 asks for an expert code and runs SMICEXP. next_cross_impact_choice, which reads a
 * typed line given the previous choice, is also tested on its own.
 */
#include "launcher/cross_impact.h"

#include <gtest/gtest.h>

#include "tests/support/code_page_1252.h"
#include "tests/support/dialogue_test_support.h"
#include "tests/support/golden_rows.h"

namespace korvante {
namespace {

using namespace testing_support;
using Lines = std::vector<std::string>;

// The expected lines for choices 1 and 3, with {tag} filled in by tagged.
const std::string smicdat = tagged("SMICDAT {tag} /K/DATOS/ SMICINFO.EST DTS");
const std::string smicpro = tagged("SMICPRO {tag} /K/DATOS/ SMICINFO.EST DTS RSP PRO");
std::string smicexp(const std::string& code) {
  return tagged("SMICEXP {tag} /K/DATOS/ SMICINFO.EST ") + code + ".DTS " + code + ".RSS " + code + ".RSP";
}

// The submenu's screen as the dialogue writes it, its box as the golden
// screen shows it.
const std::string& submenu() {
  // Static, so the golden screen is read once for every test that compares against it.
  static const std::string drawn =
      submenu_start + each_row(golden_rows("smic_submenu_80x25.txt", 10, 20, 24), "\n\t\t\t", "") + submenu_prompt;
  return drawn;
}

// The submenu entered from the main menu, the lines typed there, then 0.
LauncherRun in_submenu(const std::string& typed) { return run_launcher_on("\n3\n" + typed + "0\n"); }

// Leading blanks, a sign and trailing text around a number are accepted ("  2", "2x", "+3"), "x"
// repeats the previous choice, and a leading 0 in any form ("00", " +0x") leaves before the next
// line is read.
TEST(CrossImpact, TypedChoicesToRuns) {
  const struct {
    std::string typed;
    Lines runs;
  } cases[] = {
      {"1\n", {smicdat}},
      {"  2\nE1\n", {smicexp("E1")}},
      {"2x\nE1\n", {smicexp("E1")}},
      {"+3\n", {smicpro}},
      {"-1\n", {}},
      {"9\n", {}},
      {"4\n", {}},
      {"\n", {}},
      {"x\n", {}},
      {"x\n1\nx\n", {smicdat, smicdat}},
      {"1\n\nx\n", {smicdat}},
      {"3\n1\n2\nE\n", {smicpro, smicdat, smicexp("E")}},
      {"00\n1\n", {}},
      {" +0x\n1\n", {}},
      // A number that does not fit an int is no choice: 4294967297 would
      // wrap to 1, and 2^64 + 1 too.
      {"4294967297\n", {}},
      {"18446744073709551617\n", {}},
      {"-4294967295\n", {}},
      {"4294967297\nx\n", {}},  // nor is it one to repeat
      {"1\n4294967297\nx\n", {smicdat}},
  };
  // in_submenu appends "0\n", so each case ends by leaving the submenu.
  for (const auto& c : cases) {
    const LauncherRun run = in_submenu(c.typed);
    EXPECT_EQ(run.method_commands(), c.runs) << testing::PrintToString(c.typed);
  }
}

// An empty line gives 9. A line with no number keeps the previous choice ("x" with 1 gives 1, "-"
// with 3 gives 3). Blanks before the number and text after it are skipped.
TEST(CrossImpact, NextChoice) {
  EXPECT_EQ(next_cross_impact_choice("", 1), 9);
  EXPECT_EQ(next_cross_impact_choice("x", 1), 1);
  EXPECT_EQ(next_cross_impact_choice(" 2 y", 1), 2);
  EXPECT_EQ(next_cross_impact_choice("-", 3), 3);
  for (const int choice : {0, 1, 2, 3}) {
    // "4294967296" followed by a digit d does not fit an int, so it must not be read as d wrapped
    // around 2^32.
    EXPECT_NE(next_cross_impact_choice("4294967296" + std::to_string(choice), 1), choice);
  }
}

// A code of 19 characters, the empty code and shell characters all reach SMICEXP unchanged.
TEST(CrossImpact, ExpertCodeIsTakenAsTyped) {
  const struct {
    std::string typed;
    std::string line;
  } cases[] = {
      {"2\n\n", smicexp("")},
      {"2\nexp.1\n", smicexp("exp.1")},
      {"2\n" + std::string(19, 'e') + "\n", smicexp(std::string(19, 'e'))},
      {"2\nñandúñandúñandúñand\n", smicexp("ñandúñandúñandúñand")},
      {"2\n$(x);`y`&\n", smicexp("$(x);`y`&")},
  };
  for (const auto& c : cases) {
    const LauncherRun run = in_submenu(c.typed);
    EXPECT_EQ(run.method_commands(), Lines{c.line}) << testing::PrintToString(c.typed);
  }
}

// Asked for again with the reason under the code typed; a row per reason.
TEST(CrossImpact, RefusedExpertCodesAreAskedForAgainSayingWhy) {
  // Each refused code is followed by "E", so only E's line may run; the reason must appear between
  // the two expert prompts, and the program must run right after the second.
  const struct {
    std::string code;
    std::string reason;
  } cases[] = {
      {std::string(20, 'e'), "«" + std::string(19, 'e') + "…» tiene más de 19 caracteres"},
      {"a b", "«a b» contiene un blanco"},  // would be two words: expert b's files
      {std::string("ex\0pert", 7), "«ex\\x00pert» contiene un carácter de control"},  // expert ex's files
      {" ", "« » contiene un blanco"},
      {"../../x", "«../../x» contiene una barra (/)"},  // would leave the data folder
      {"a/b", "«a/b» contiene una barra (/)"},
      {"a\x1b[2J", "«a\\x1B[2J» contiene un carácter de control"},
      {"\x7f", "«\\x7F» contiene un carácter de control"},
      {"x\xc2\x9b", "«x\\u009B» contiene un carácter de control"},
      {"E\xc2\xa0"
       "1",
       "«E\\u00A01» contiene un blanco"},                                // would read as expert "E 1"
      {"E1\xe2\x80\x8b", "«E1\\u200B» contiene un carácter invisible"},  // and as expert "E1"
      {"\xe2\x80\xae"
       "1E",
       "«\\u202E1E» contiene un carácter invisible"},
  };
  for (const auto& c : cases) {
    const LauncherRun run = in_submenu("2\n" + c.code + "\nE\n");
    EXPECT_EQ(run.method_commands(), Lines{smicexp("E")}) << testing::PrintToString(c.code);
    EXPECT_NE(run.console.transcript.find(expert_prompt + "\t\t\t" + refusal_start + c.reason + "\n" + expert_prompt +
                                          "{run"),
              std::string::npos)
        << run.console.transcript;
  }
}

// The Windows suite checks codes with has_1252_form, so Ωmega is refused and Eñe is accepted. The
// expert prompt is therefore shown exactly twice.
TEST(CrossImpact, OnWindowsAnExpertCodeWithoutAnAnsiFormIsAskedForAgain) {
  const LauncherRun run = run_launcher_on(
      "\n3\n2\nΩmega\nEñe\n0\n", [](fake::Console&) {}, windows_suite("\\K", has_1252_form));
  EXPECT_EQ(run.method_commands(), Lines{tagged("SMICEXP {tag} \\K\\DATOS\\ SMICINFO.EST Eñe.DTS Eñe.RSS Eñe.RSP")});
  EXPECT_EQ(count(run.console.transcript, expert_prompt), 2u);
  // Ω looks like any letter: the refusal is said under the code typed.
  EXPECT_NE(run.console.transcript.find(expert_prompt + "\t\t\t" + refusal_start +
                                        "«Ωmega» contiene un carácter, \\u03A9, que no está en la página de códigos "
                                        "ANSI de Windows: los programas lo recibirían como «?»\n" +
                                        expert_prompt),
            std::string::npos)
      << run.console.transcript;
}

// Each failure message stays above the redrawn submenu until that same program runs again. The
// second run's screen still shows SMICDAT missing next to SMICPRO killed, and the third shows only
// SMICPRO killed.
TEST(CrossImpact, FailuresStayAboveTheSubmenuUntilTheProgramRunsAgain) {
  const LauncherRun run = run_launcher_on("\n3\n1\n3\n1\n0\n", [](fake::Console& c) {
    // SMICDAT is missing the first time only; SMICPRO is always killed.
    c.results = {{"SMICDAT", not_found}, {"SMICPRO", killed_by(9)}};
    c.on_command = [&c](const std::string& line) {
      // When the hook sees the second SMICDAT line, the transcript already holds its second {run,
      // so removing the result here makes only the first SMICDAT fail.
      if (line.starts_with("SMICDAT ") && count(c.transcript, "{run SMICDAT") == 2) c.results.erase("SMICDAT");
    };
  });
  EXPECT_EQ(run.method_commands(), (Lines{smicdat, smicpro, smicdat}));
  const std::string& t = run.console.transcript;
  const std::string missing = "SMICDAT: no se encuentra el programa\n";
  const std::string killed = "SMICPRO: terminó por la señal 9\n";
  // After a run the clear comes before the failure lines, so the redrawn menu is compared without
  // its leading {clear}.
  const std::string drawn = submenu().substr(std::string("{clear}").size());
  EXPECT_EQ(t.substr(t.find("{run " + smicdat)),
            "{run " + smicdat + "}{clear}" + missing + drawn +               //
                "{run " + smicpro + "}{clear}" + missing + killed + drawn +  //
                "{run " + smicdat + "}{clear}" + killed + drawn +            //
                pause_prompt);
}

// After each run the submenu is drawn again with no pause. The only pause prompt comes after 0 is
// typed.
TEST(CrossImpact, ScreenAndNoPauseBetweenRuns) {
  const LauncherRun run = in_submenu("1\n2\nE\n");
  const std::string& t = run.console.transcript;
  EXPECT_EQ(t.substr(t.find(menu_prompt) + menu_prompt.size()), submenu() + "{run " + smicdat + "}" + submenu() +
                                                                    expert_prompt + "{run " + smicexp("E") + "}" +
                                                                    submenu() + pause_prompt);
}

// Input ends without the trailing "0\n". In "1\nx", the last x has no newline and is still read,
// repeating 1.
TEST(CrossImpact, EndOfInputInTheSubmenuEndsTheProgram) {
  const struct {
    std::string typed;
    Lines runs;
    std::string prompt;  // where the end is met
  } cases[] = {
      {"", {}, submenu_prompt},
      {"1\n", {smicdat}, submenu_prompt},
      {"2\n", {}, expert_prompt},
      {"2\na b\n", {}, expert_prompt},
      {"1\nx", {smicdat, smicdat}, submenu_prompt},
      {"2\nE\n", {smicexp("E")}, submenu_prompt},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n3\n" + c.typed);
    EXPECT_EQ(run.method_commands(), c.runs) << testing::PrintToString(c.typed);
    // ended_at checks that the input ran out at the prompt named in the case.
    EXPECT_TRUE(ended_at(run, c.prompt)) << testing::PrintToString(c.typed);
  }
}

}  // namespace
}  // namespace korvante
