/*
 * Drives run_program through a fake console with one POSIX and one Windows set of EntryFacts, and
 * checks the status and what each run shows, reads and starts. Before every run, run_program_on
 * resets the console with the typed input and an optional output failure, so the cases share no
 * state. It returns the status together with that console.
 */
#include "shell/entry.h"

#include <gtest/gtest.h>

#include "shell/suite_root.h"
#include "tests/support/code_page_1252.h"
#include "tests/support/dialogue_test_support.h"

namespace korvante {
namespace {

using namespace testing_support;

// The POSIX facts have no slash help and no window-naming hook, and their version is "1.2.3".
const EntryFacts posix{posix_suite_root, posix_suite, false, {"/KORVANTE", "-h, --help", "man korvante"}, "1.2.3"};
Suite windows_1252_suite(std::string_view root) { return windows_suite(root, has_1252_form); }
// The window named, in the transcript where it happens.
void name_window() { fake::console().transcript += "{title}"; }
// The Windows facts accept "/?" and pass name_window. Its "{title}" mark shows where in the
// transcript the window gets named.
const EntryFacts windows{
    windows_suite_root, windows_1252_suite, true, {"\\KORVANTE", "/?, -h, --help", "LEAME.txt"}, "4.5", name_window};

struct ProgramRun {
  int status;
  fake::Console& console;
};

// By default the typed input "\n0\n" answers the start-up pause, then chooses 0, which leaves the
// menu.
ProgramRun run_program_on(const std::vector<std::string>& arguments, const EntryFacts& facts = posix,
                          const char* home = "/K", std::optional<std::string_view> cwd = "/home/u",
                          std::string typed = "\n0\n", std::optional<std::string> output_failure = std::nullopt) {
  fake::Console& console = fake::reset(std::move(typed));
  console.output_failure = std::move(output_failure);
  const int status = run_program(arguments, home, cwd, facts);
  return {status, console};
}

TEST(Entry, HelpAndVersionAnswerWithoutTouchingTheScreen) {
  const struct {
    std::vector<std::string> arguments;
    const EntryFacts& facts;
    std::string shown;
  } cases[] = {
      {{"--help"}, posix, help_text(posix.help)},     {{"-h"}, posix, help_text(posix.help)},
      {{"--version"}, posix, "korvante 1.2.3\n"},     {{"otro", "--version", "--help"}, posix, "korvante 1.2.3\n"},
      {{"--version"}, windows, "korvante 4.5\n"},     {{"/?"}, windows, help_text(windows.help)},
      {{"--help"}, windows, help_text(windows.help)},
  };
  // In the fourth case the first recognised option wins over a later one, after the unknown word
  // before it is passed over.
  for (const auto& c : cases) {
    const ProgramRun run = run_program_on(c.arguments, c.facts);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console.transcript, c.shown) << "nothing cleared, nothing run, nothing read";
    EXPECT_TRUE(run.console.commands.empty());
    EXPECT_TRUE(run.console.reads.empty());
  }
}

// The console window is named for the menu only: the help, the version
// and a suite root that cannot be known leave its title alone (the help
// and the version above: their transcript is their text alone).
TEST(Entry, TheWindowIsNamedOnlyWhenTheMenuRuns) {
  EXPECT_TRUE(run_program_on({}, windows, "\\K").console.transcript.starts_with("{title}{clear}"));
  EXPECT_TRUE(run_program_on({"otro"}, windows, "\\K").console.transcript.starts_with("{title}{clear}"));
  // "S" is relative and no current directory is known, so the root is refused before any title
  // could be set.
  const ProgramRun unknown = run_program_on({}, windows, "S", std::nullopt);
  EXPECT_EQ(unknown.status, refused_suite_root_status);
  EXPECT_EQ(unknown.console.transcript.find("{title}"), std::string::npos) << unknown.console.transcript;
}

TEST(Entry, OtherArgumentsAreIgnoredAndTheMenuRuns) {
  // For the POSIX facts, none of these is a help or version option: "/?" counts only where slash
  // help is on, and "-help", "--helpme" and "-V" are not exact matches.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"ignorado"}, {"/?"}, {"-help"}, {"--helpme"}, {"-V"}}) {
    const ProgramRun run = run_program_on(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.console.transcript.starts_with("{clear}{folder /K}")) << testing::PrintToString(arguments);
    EXPECT_EQ(run.console.started, (std::vector<std::string>{"/K/"}));
  }
}

TEST(Entry, ASuiteRootThatCannotBeKnownRunsNothing) {
  const ProgramRun run = run_program_on({}, posix, "S", std::nullopt);
  EXPECT_EQ(run.status, refused_suite_root_status);
  EXPECT_EQ(run.console.transcript, "{error " + unknown_suite_root_refusal("S") + "}");
  EXPECT_TRUE(run.console.commands.empty());
  // With the current directory known, or an absolute root, the menu runs.
  EXPECT_TRUE(run_program_on({}, posix, "S", "/home/u").console.transcript.starts_with("{clear}{folder /home/u/S}"));
  EXPECT_EQ(run_program_on({}, posix, "/S", std::nullopt).status, 0);
  EXPECT_EQ(run_program_on({}, windows, "S", std::nullopt).status, refused_suite_root_status);
}

TEST(Entry, ALostTranscriptIsSaidOnceAtTheEndAndFailsTheRun) {
  // The typed input answers the pause, runs ABACO with 1, answers the next pause and ends with 0,
  // while the fake console's output fails with the given reason.
  const ProgramRun lost = run_program_on({}, posix, "/K", "/", "\n1\n\n0\n", "no queda espacio en el dispositivo");
  EXPECT_EQ(lost.status, lost_output_status);
  EXPECT_EQ(lost.console.commands.size(), 1u) << "the session went on: ABACO ran";
  const std::string message =
      "{error korvante: error al escribir en la salida estándar: no queda espacio en el "
      "dispositivo\n}";
  EXPECT_TRUE(lost.console.transcript.ends_with(message));
  EXPECT_EQ(count(lost.console.transcript, "{error "), 1u);
  // Also after the help, and a refusal keeps its own status.
  EXPECT_EQ(run_program_on({"--help"}, posix, "/K", "/", "", "está cerrada").status, lost_output_status);
  // When the root is refused and the output fails as well, the refusal's status is kept rather
  // than lost_output_status.
  EXPECT_EQ(run_program_on({}, posix, "S", std::nullopt, "", "está cerrada").status, refused_suite_root_status);
}

}  // namespace
}  // namespace korvante
