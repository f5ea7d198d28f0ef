/*
 * Runs the launcher's main loop through the fake console on scripted typed lines, and checks the
 * transcript, the commands started and the input read. Every run starts with a cleared screen, a
 * check of the suite folder and of the data folder, and a pause. The first typed line answers that
 * pause, and later lines choose menu entries or answer the entries' own questions. The tests cover
 * the first-screen notices, the refusal of roots and launch tags the programs could not receive,
 * the command each entry starts, how 0, unmatched, overlong or ended input behaves, and the drawn
 * screen against golden rows.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "shell/suite_root.h"
#include "tests/support/code_page_1252.h"
#include "tests/support/dialogue_test_support.h"
#include "tests/support/golden_rows.h"

namespace korvante {
namespace {

using namespace testing_support;
using Lines = std::vector<std::string>;

TEST(MainLoop, StartsWithAClearScreenTheFolderChecksAndThePausePrompt) {
  const LauncherRun run = run_launcher_on("");
  EXPECT_EQ(run.status, 0);
  // Empty input ends at the first pause, before the menu is ever drawn, and still gives status 0.
  EXPECT_EQ(run.console.transcript, "{clear}{folder /K}{folder /K/DATOS}" + pause_prompt);
}

// The suite's folder, then its data folder: what cannot be used is said
// once, on the first screen; an unusable suite folder says it for both.
TEST(MainLoop, AnUnusableSuiteOrDataFolderIsSaidOnTheFirstScreen) {
  // In both cases where /K is refused, only this line appears: the data folder is neither checked
  // nor reported once the suite folder fails.
  const std::string suite_line = "La carpeta de la suite </K> no existe; la elige KORVANTE_HOME.\n";
  const struct {
    std::map<std::string, std::string> refusals;
    std::string first_screen;  // up to the pause
  } cases[] = {
      {{{"/K", "no existe"}}, "{clear}{folder /K}" + suite_line},
      {{{"/K", "no existe"}, {"/K/DATOS", "no existe"}}, "{clear}{folder /K}" + suite_line},
      {{{"/K/DATOS", "no existe"}},
       "{clear}{folder /K}{folder /K/DATOS}"
       "La carpeta de datos </K/DATOS/> no existe; los métodos dejan en ella sus archivos.\n"},
      {{{"/K/DATOS", "no es una carpeta"}},
       "{clear}{folder /K}{folder /K/DATOS}"
       "La carpeta de datos </K/DATOS/> no es una carpeta; los métodos dejan en ella sus archivos.\n"},
      {{{"/K/DATOS", "permiso denegado"}},
       "{clear}{folder /K}{folder /K/DATOS}"
       "La carpeta de datos </K/DATOS/> permiso denegado; los métodos dejan en ella sus archivos.\n"},
  };
  for (const auto& c : cases) {
    const LauncherRun run =
        run_launcher_on("\n1\n", [&](fake::Console& console) { console.folder_refusals = c.refusals; });
    const std::string& t = run.console.transcript;
    // Compares only the part up to and including the first pause prompt, so later screens do not
    // affect the result.
    EXPECT_EQ(t.substr(0, t.find(pause_prompt) + pause_prompt.size()), c.first_screen + pause_prompt);
    // Typing 1 after the pause still starts ABACO with the programs and data folders as its
    // arguments.
    EXPECT_EQ(run.method_commands(), Lines{tagged("ABACO {tag} /K/ /K/DATOS/")}) << "the menu still works";
  }
  // On Windows, in its own form.
  const LauncherRun windows = run_launcher_on(
      "", [](fake::Console& c) { c.folder_refusals["C:\\K\\DATOS"] = "no existe"; },
      windows_suite("C:\\K", has_1252_form));
  // On Windows the paths keep their backslashes, and the data folder is shown with a trailing one.
  EXPECT_EQ(windows.console.transcript,
            "{clear}{folder C:\\K}{folder C:\\K\\DATOS}La carpeta de datos <C:\\K\\DATOS\\> "
            "no existe; los métodos dejan en ella sus archivos.\n" +
                pause_prompt);
}

TEST(MainLoop, AWindowTooSmallForTheMenuIsSaidOnTheFirstScreen) {
  const struct {
    // A size short of 80 columns or 24 rows, even by one as in 79x25 or 80x23, brings the notice.
    // nullopt means the size is unknown and brings none.
    std::optional<ScreenSize> size;
    std::string notice;
  } cases[] = {
      {ScreenSize{60, 20}, "La ventana mide 60x20; el menú necesita al menos 80x24.\n"},
      {ScreenSize{79, 25}, "La ventana mide 79x25; el menú necesita al menos 80x24.\n"},
      {ScreenSize{80, 23}, "La ventana mide 80x23; el menú necesita al menos 80x24.\n"},
      {ScreenSize{80, 24}, ""},
      {ScreenSize{300, 100}, ""},
      {std::nullopt, ""},  // no terminal, or a dumb one
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n1\n", [&](fake::Console& console) { console.screen = c.size; });
    const std::string& t = run.console.transcript;
    EXPECT_EQ(t.substr(0, t.find(pause_prompt) + pause_prompt.size()),
              "{clear}{folder /K}{folder /K/DATOS}" + c.notice + pause_prompt);
    EXPECT_EQ(count(t, "La ventana mide"), c.notice.empty() ? 0u : 1u) << "on the first screen only";
    EXPECT_EQ(run.method_commands().size(), 1u) << "the menu works as ever";
  }
}

TEST(MainLoop, ASuiteRootThatWouldSplitReachTheTerminalOrReadAsAnotherIsRefused) {
  const std::string home = "korvante: KORVANTE_HOME da la carpeta de la suite «";
  const std::string split = ": no llegaría a los programas como una sola palabra. Elija otra carpeta.\n";
  const std::string other = ": se leería como otra carpeta. Elija otra carpeta.\n";
  const std::string no_ansi_form =
      "», que contiene un carácter, \\u03A9, que no está en la página de códigos ANSI de Windows: los programas "
      "recibirían otra carpeta. Elija otra carpeta.\n";
  // has_1252_form finds no code page 1252 form for Ω, so this Windows root is refused, while the
  // same letter in a POSIX root is accepted.
  const Suite windows_1252 = windows_suite("C:\\Ωmega", has_1252_form);
  const struct {
    Suite suite;
    std::string refusal;  // on standard error; "" when accepted
  } cases[] = {
      {posix_suite("/mi suite/K"), home + "/mi suite/K», que contiene un blanco" + split},
      {posix_suite("/K\x1b[2J"), home + "/K\\x1B[2J», que contiene un carácter de control" + split},
      {posix_suite("/K\xc2\x85"), home + "/K\\u0085», que contiene un carácter de control" + split},
      {posix_suite("/mi\xc2\xa0suite"), home + "/mi\\u00A0suite», que contiene un blanco que no es un espacio" + other},
      {posix_suite("/K\xe2\x80\xae"
                   "x"),
       home + "/K\\u202Ex», que contiene un carácter invisible" + other},
      {posix_suite("/K\xef\xbb\xbf"), home + "/K\\uFEFF», que contiene un carácter invisible" + other},
      // Folders that read as others: "/P Q", "/P/Q", "/café" of another name.
      {posix_suite("/P\xe2\xa0\x80Q"), home + "/P\\u2800Q», que contiene un carácter que parece un blanco" + other},
      {posix_suite("/P\xe2\x88\x95Q"), home + "/P\\u2215Q», que contiene un carácter que se confunde con «/»" + other},
      {posix_suite("/v1\xef\xbc\x8e"
                   "2"),
       home + "/v1\\uFF0E2», que contiene un carácter que se confunde con «.»" + other},
      {posix_suite("/K\xe3\x85\xa4"), home + "/K\\u3164», que contiene un carácter invisible" + other},
      {posix_suite("/K\xe2\x81\xa5"), home + "/K\\u2065», que contiene un carácter que Unicode no asigna" + other},
      {posix_suite("/cafe\xcc\x81"), home + "/cafe\\u0301», que no está escrita como Unicode la compone (NFC)" + other},
      {posix_suite("/caf\xc3\xa9"), ""},
      {windows_suite("C:\\P\xef\xbc\xbcQ", has_1252_form),
       home + "C:\\P\\uFF3CQ», que contiene un carácter que se confunde con «\\»" + other},
      {posix_suite("/suite/ñandú;$(x)"), ""},
      {posix_suite("/suite/Ωmega"), ""},  // Linux passes the bytes on
      {posix_suite(""), ""},
      // Where the programs read their arguments in code page 1252, "Ω" would
      // reach them as "O" or "?": another folder.
      {windows_1252, home + "C:\\Ωmega" + no_ansi_form},
      {windows_suite("C:\\Energía", has_1252_form), ""},
  };
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on(
        "\n1\n", [](fake::Console&) {}, c.suite);
    // A refused root stops the run with status 2 before anything is shown, read or started. An
    // accepted root runs exactly one command for the input 1.
    if (c.refusal.empty()) {
      EXPECT_EQ(run.status, 0) << c.suite.root;
      EXPECT_EQ(run.console.commands.size(), 1u) << c.suite.root;
    } else {
      EXPECT_EQ(run.status, 2) << c.suite.root;
      EXPECT_EQ(run.console.transcript, "{error " + c.refusal + "}") << "nothing else shown, nothing run";
      EXPECT_TRUE(run.console.reads.empty());
    }
  }
}

// The tag this build was configured with, on programs whose code page has
// no form for it: every program would refuse to run, so none is started.
TEST(MainLoop, ALaunchTagTheProgramsCouldNotBeGivenIsRefused) {
  // When no character has a form, the root is checked before the launch tag and is refused at its
  // first character.
  const auto nothing_has_a_form = [](std::string_view) { return false; };
  const LauncherRun run = run_launcher_on(
      "\n1\n", [](fake::Console&) {}, windows_suite("C:\\K", nothing_has_a_form));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.console.transcript,
            "{error korvante: KORVANTE_HOME da la carpeta de la suite «C:\\K», que contiene "
            "un carácter, \\x43, que no está en la página de códigos ANSI de Windows: los programas "
            "recibirían otra carpeta. Elija otra carpeta.\n}")
      << "the root is said first";
  // With ASCII-only forms "C:\K" passes, so the refusal here comes from launch_tag.
  const auto only_ascii = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  const LauncherRun tag = run_launcher_on(
      "\n1\n", [](fake::Console&) {}, windows_suite("C:\\K", only_ascii));
  EXPECT_EQ(tag.status, 2);
  EXPECT_EQ(tag.console.transcript, "{error " + *launch_tag_refusal(launch_tag, only_ascii) + "}");
  EXPECT_TRUE(tag.console.commands.empty());
  EXPECT_TRUE(tag.console.reads.empty());
}

TEST(MainLoop, AbacoAndTheDocumentationNameTheirFailure) {
  const struct {
    std::string typed;
    std::map<std::string, CommandResult> results;
    std::string shown;
  } cases[] = {
      {"1", {{"ABACO", not_found}}, "\nABACO: no se encuentra el programa\n"},
      {"1", {{"ABACO", killed_by(11)}}, "\nABACO: terminó por la señal 11\n"},
      {"1", {{"ABACO", exits_with(1)}}, ""},
      {"10", {{"DOC", cannot_start("permiso denegado")}}, "\nDOC: no se puede iniciar: permiso denegado\n"},
      {"10", {{"DOC", exits_with(2)}}, ""},
  };
  // Only failures that keep a program from starting or end it by a signal are reported. A plain
  // nonzero exit shows nothing before the pause.
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.typed + "\n", programs_end(c.results));
    EXPECT_EQ(after_last_command(run), c.shown + pause_prompt) << c.typed;
  }
}

TEST(MainLoop, AbacoRunsOneLineAndComesBackToThePause) {
  const LauncherRun run = run_launcher_on("\n1\n");
  EXPECT_EQ(run.method_commands(), Lines{tagged("ABACO {tag} /K/ /K/DATOS/")});
  const std::string& t = run.console.transcript;
  const std::size_t abaco = t.find("{run ABACO");
  ASSERT_NE(abaco, std::string::npos);
  EXPECT_EQ(t.substr(t.find('}', abaco) + 1), pause_prompt) << "nothing shown after ABACO but the pause";
}

TEST(MainLoop, EachSelectionRunsItsFirstProgram) {
  const struct {
    std::string typed;
    std::string first_line;
  } cases[] = {
      {"1", tagged("ABACO {tag} /K/ /K/DATOS/")},
      {"abaco", tagged("ABACO {tag} /K/ /K/DATOS/")},
      {"0ABACO", tagged("ABACO {tag} /K/ /K/DATOS/")},
      {"2", tagged("AEDAT {tag} /K/DATOS/ aeinfo.tmp dte")},
      {"SMICAE", tagged("AEDAT {tag} /K/DATOS/ aeinfo.tmp dte")},
      {"3\n1", tagged("SMICDAT {tag} /K/DATOS/ SMICINFO.EST DTS")},
      {"Smic\n1", tagged("SMICDAT {tag} /K/DATOS/ SMICINFO.EST DTS")},
      {"4\nR", tagged("ACOBDAT {tag} /K/DATOS/ R")},
      {"IGOACOB\nR", tagged("ACOBDAT {tag} /K/DATOS/ R")},
      {"5\nR", tagged("IGODAT {tag} /K/DATOS/ R")},
      {"6\nR", tagged("DELFIDAT {tag} /K/DATOS/R.ddf")},
      {"10", "DOC "},
      {"doc", "DOC "},
  };
  // Entries are chosen by number or by a word in any letter case, and a word wins even after a
  // leading 0 ("0ABACO"), which otherwise ends the loop. Entries 3 to 6 read a second line: for 3
  // it is a choice, and for 4 to 6 it is a name that lands in the command, as DATOS/R.ddf for 6.
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.typed + "\n");
    ASSERT_GE(run.console.commands.size(), 1u) << c.typed;
    EXPECT_EQ(run.console.commands[0], c.first_line) << c.typed;
  }
}

TEST(MainLoop, ZeroAndLinesBeginningWithZeroEnd) {
  for (std::string typed : {"0", "01", "00", "0 lo que sea"}) {
    const LauncherRun run = run_launcher_on("\n" + typed + "\n1\n1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.method_commands().empty()) << typed;
    // input_at counts the characters read: the opening newline, the typed line and its newline. So
    // nothing after the 0 line is consumed.
    EXPECT_EQ(run.console.input_at, typed.size() + 2) << "nothing read after " << typed;
  }
}

TEST(MainLoop, UnmatchedInputRedrawsWithoutThePause) {
  // The empty line, " 1" and "1 " with their spaces, and "xyz" match nothing. Each redraws the
  // menu without a new pause, so there are five drawings before the final 1 runs ABACO.
  const LauncherRun run = run_launcher_on("\n\n 1\n1 \nxyz\n1\n");
  EXPECT_EQ(run.method_commands(), Lines{tagged("ABACO {tag} /K/ /K/DATOS/")});
  const std::string& t = run.console.transcript;
  const std::string before_abaco = t.substr(0, t.find("{run ABACO"));
  EXPECT_EQ(count(before_abaco, "Para continuar"), 1u);
  EXPECT_EQ(count(before_abaco, menu_prompt), 5u);
  EXPECT_EQ(count(before_abaco, "{clear}"), 6u);  // start-up, then one per drawing
}

TEST(MainLoop, ActorsObjectivesIsAnnouncedUnderThePrompt) {
  for (std::string typed : {"4", "acob", "IGOACOB"}) {
    const LauncherRun run = run_launcher_on("\n" + typed + "\n");
    // Choosing entry 4 by number or by word echoes " en 4" after the prompt, before the next
    // clear. Entry 1 does not.
    EXPECT_NE(run.console.transcript.find(menu_prompt + " en 4\n{clear}"), std::string::npos) << typed;
  }
  const LauncherRun abaco = run_launcher_on("\n1\n");
  EXPECT_EQ(abaco.console.transcript.find(" en 4"), std::string::npos);
}

TEST(MainLoop, EndOfInputAtAnyMainPromptEndsAtOnce) {
  const struct {
    std::string typed;
    std::string prompt;
  } cases[] = {
      {"", pause_prompt},       {"\n", menu_prompt},   {"\n\n", menu_prompt},       {"\n1\n", pause_prompt},
      {"\nxyz\n", menu_prompt}, {"\n1", pause_prompt}, {"\x1a\n1\n", pause_prompt}, {"\n1\x1a\n", pause_prompt},
  };
  // Each case names the prompt that was waiting when input ended. A \x1a at the start of the pause
  // line ends the run at that first pause, just as running out of input does.
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on(c.typed);
    EXPECT_EQ(run.status, 0) << testing::PrintToString(c.typed);
    EXPECT_TRUE(ended_at(run, c.prompt)) << testing::PrintToString(c.typed);
  }
}

TEST(MainLoop, AnOverlongSelectionIsCutAndItsRestDropped) {
  const std::string abaco = tagged("ABACO {tag} /K/ /K/DATOS/");
  const struct {
    std::string line;
    Lines commands;  // the next line, 10, is the menu's or the pause's
  } cases[] = {
      // 300 characters: the first 199 hold no module word, the rest would.
      {std::string(199, 'x') + "ABACO" + std::string(96, 'y'), {"DOC "}},
      // The 199th character is kept: the word ends on it.
      {std::string(194, 'x') + "ABACO" + std::string(101, 'y'), {abaco}},
  };
  // The selection is cut to its first 199 characters before matching. A word ending on the 199th
  // character still counts, and one starting at the 200th does not, so the line after it, 10, then
  // runs DOC.
  for (const auto& c : cases) {
    const LauncherRun run = run_launcher_on("\n" + c.line + "\n10\n");
    EXPECT_EQ(run.method_commands(), c.commands) << "ABACO at " << c.line.find("ABACO");
  }
}

TEST(MainMenu, ScreenIsDrawnAsItsLinesGiveIt) {
  const LauncherRun run = run_launcher_on("\n");
  // The expected screen is the menu start, then two blocks of golden rows, each row prefixed by
  // two tabs and ended by a newline, separated by blank lines, then the prompt.
  const std::string expected = menu_start + "\n\n" + each_row(golden_rows("menu_80x25.txt", 4, 8, 16), "\t\t", "\n") +
                               "\n\n" + each_row(golden_rows("menu_80x25.txt", 11, 22, 16), "\t\t", "\n") + menu_prompt;
  EXPECT_EQ(run.console.transcript, "{clear}{folder /K}{folder /K/DATOS}" + pause_prompt + expected);
}

}  // namespace
}  // namespace korvante
