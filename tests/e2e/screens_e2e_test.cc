// The screens, the command lines and the end of a session, the same on
// every platform: built into the Linux end-to-end tests and into those of
// korvante.exe under Wine, which check the same golden screens.
#include <functional>

#include "tests/e2e/launcher_fixture.h"

namespace korvante::e2e_support {
namespace {

TEST_F(LauncherTest, FirstPauseAndMenuScreens) {
  start();
  expect_pause();
  expect_golden("pause_80x25.txt");
  terminal->type("\r");
  expect_menu();
  expect_golden("menu_80x25.txt");
  EXPECT_EQ(terminal->cursor(), std::make_pair(30, 25)) << "cursor behind the prompt";
}

TEST_F(LauncherTest, AbacoRunsWithTagAndBothFolders) {
  start();
  expect_pause();
  terminal->type("\r1\r");
  // The first pause prompt stands until the menu is drawn.
  ASSERT_TRUE(terminal->wait_until([&] { return records().size() == 1; }));
  expect_pause();
  EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}}));
  EXPECT_NE(terminal->screen_text().find("ABACO: ábaco de Régnier"), std::string::npos);
}

TEST_F(LauncherTest, DocumentationRunsWithNoArguments) {
  start();
  expect_pause();
  terminal->type("\r10\r");
  expect_pause();
  terminal->type("\rdoc\r");
  // The pause prompt of the first run stands until the second has run.
  ASSERT_TRUE(terminal->wait_until([&] { return records().size() == 2; }));
  expect_pause();
  EXPECT_EQ(records(), (Records{{"DOC"}, {"DOC"}}));
}

TEST_F(LauncherTest, ZeroEndsWithStatusZero) {
  for (std::string typed : {"0", "01", "00"}) {
    start();
    expect_pause();
    terminal->type("\r" + typed + "\r");
    expect_exit_status(0);
    EXPECT_TRUE(records().empty());
  }
}

TEST_F(LauncherTest, ActorsObjectivesRunsAndShowsItsResultOverTheLastScreen) {
  start();
  expect_pause();
  terminal->type("\r4\r");
  expect_screen_with("(digite solo la raíz) :");
  EXPECT_EQ(terminal->row_text(4), "        Archivo de datos (digite solo la raíz) :");
  EXPECT_EQ(terminal->cursor(), std::make_pair(50, 4));
  terminal->type("ENC1\r");
  expect_pause();
  expect_golden("acob_result_80x25.txt");
  EXPECT_EQ(records(), (Records{{"ACOBDAT", tag, data(), "ENC1"}, {"ACOBMAT", tag, data(), "ENC1.dta", "ENC1.rsa"}}));
  EXPECT_TRUE(fs::exists(root / "DATOS" / "ENC1.rsa"));
}

TEST_F(LauncherTest, RefusedRootIsAskedForAgainOnACleanScreen) {
  start();
  expect_pause();
  terminal->type("\r5\r");
  expect_screen_with("(digite solo la raiz) :");
  // Each refused in turn: a ".", too long, two words, out of the data
  // folder; the last one's reason stands above the prompt.
  for (const std::string& refused :
       {std::string("ENC1.dta"), std::string(20, 'x'), std::string("mi estudio"), std::string("../x")}) {
    terminal->type(refused + "\r");
    terminal->settle();
  }
  expect_golden("igo_root_prompt_80x25.txt");
  terminal->type("ENC1\r");
  expect_pause();
  expect_golden("igo_result_80x25.txt");
  EXPECT_EQ(records(), (Records{{"IGODAT", tag, data(), "ENC1"},
                                {"IGOCAL", tag, data(), "ENC1.dti", "ENC1.rsi", "ENC1.tmp"},
                                {"IGOGRA", tag, data(), "ENC1.tmp", "ENC1.rgi"}}))
      << "no refused root reached a program";
}

// Each refusal stands on the first row of the screen cleared for the
// prompt asked again, which keeps its place; a "." stays silent. Blanks and
// characters that cannot be seen are written out, so that the name shown
// is not taken for another.
TEST_F(LauncherTest, EachRefusedRootSaysWhyAboveThePromptAskedAgain) {
  start();
  expect_pause();
  terminal->type("\r4\r");
  expect_screen_with("(digite solo la raíz) :");
  const std::string prompt = "        Archivo de datos (digite solo la raíz) :";
  const struct {
    std::string typed;
    std::string said;  // on row 1; "" for nothing
  } cases[] = {
      {"mi estudio", "Nombre no válido: «mi estudio» contiene un blanco"},
      {"a/b", "Nombre no válido: «a/b» contiene una barra (/)"},
      {std::string(25, 'r'), "Nombre no válido: «" + std::string(19, 'r') + "…» tiene más de 19 caracteres"},
      {"a\xc2\xa0"
       "b",
       "Nombre no válido: «a\\u00A0b» contiene un blanco"},
      {"E\xe2\x80\x8b"
       "1",
       "Nombre no válido: «E\\u200B1» contiene un carácter invisible"},
      {"ENC1.dta", ""},
  };
  for (const auto& c : cases) {
    terminal->type(c.typed + "\r");
    ASSERT_TRUE(terminal->wait_until([&] {
      return terminal->row_text(1) == c.said && terminal->row_text(4) == prompt &&
             terminal->cursor() == std::make_pair(50, 4);
    })) << testing::PrintToString(c.typed)
        << "\n"
        << terminal->screen_text();
  }
  terminal->type("R\r");
  expect_pause();
  EXPECT_EQ(records(), (Records{{"ACOBDAT", tag, data(), "R"}, {"ACOBMAT", tag, data(), "R.dta", "R.rsa"}}))
      << "no refused root reached a program";
}

TEST_F(LauncherTest, DelphiCreatesItsDataSetOnce) {
  const std::string data_file = data() + "D1.ddf";
  const std::string result_file = data() + "D1.rdf";
  start();
  for (int visit = 0; visit < 2; ++visit) {
    expect_pause();
    terminal->type("\r6\r");
    expect_screen_with("(digite solo la raiz) :");
    terminal->type("D1\r");
  }
  expect_pause();
  EXPECT_EQ(records(), (Records{{"DELFIDAT", tag, data_file},
                                {"DELFICV", tag, data_file, result_file},
                                {"DELFICV", tag, data_file, result_file}}));
  expect_golden("delfi_result_80x25.txt");
}

TEST_F(LauncherTest, StructuralAnalysisAsksTheStudyThroughAedat) {
  start();
  expect_pause();
  terminal->type("\r");
  expect_menu();
  terminal->type("2\r");
  expect_screen_with("Nombre del estudio :");
  terminal->type("ESTUDIOLARGO\r");
  expect_pause();
  expect_golden("ae_result_80x25.txt");
  const Records r = records();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], (TraceRecord{"AEDAT", tag, data(), "aeinfo.tmp", "dte"}));
  EXPECT_EQ(r[1], (TraceRecord{"aemat", tag, data(), "ESTUDIOLARGO.dte", "ESTUDIOLARGO.rse"}));
  EXPECT_EQ(r[6], (TraceRecord{"aegraf", tag, data(), "ae.mm", "ESTUDIOLARGO.rse"}));
}

TEST_F(LauncherTest, AStudyNameWithABlankRunsNoAnalysis) {
  start();
  expect_pause();
  terminal->type("\r2\r");
  expect_screen_with("Nombre del estudio :");
  terminal->type("mi estudio\r");
  ASSERT_TRUE(terminal->wait_until([&] {
    return on_screen("Nombre de estudio no válido en <" + data() + "aeinfo.tmp>: «mi estudio» contiene un blanco");
  })) << terminal->screen_text();
  terminal->settle();
  terminal->type("\r");
  expect_pause();
  EXPECT_EQ(records(), (Records{{"AEDAT", tag, data(), "aeinfo.tmp", "dte"}}));
}

TEST_F(LauncherTest, CrossImpactSubmenu) {
  start();
  expect_pause();
  terminal->type("\r3\r");
  expect_screen_with("SMIC para el promedio");
  expect_golden("smic_submenu_80x25.txt");
  EXPECT_EQ(terminal->cursor(), std::make_pair(35, 21)) << "ten blanks right of the three tabs";
  terminal->type("1\r");
  ASSERT_TRUE(terminal->wait_until([&] { return records().size() == 1; }));
  expect_screen_with("SMIC para el promedio");
  terminal->type("2\r");
  expect_screen_with("Clave del experto :");
  // Two words, or a way out of the data folder: asked for again.
  terminal->type("a b\r");
  terminal->settle();
  terminal->type("../../x\r");
  terminal->settle();
  terminal->type("E1\r");
  ASSERT_TRUE(terminal->wait_until([&] { return records().size() == 2; }));
  expect_screen_with("SMIC para el promedio");
  terminal->type("3\r");
  ASSERT_TRUE(terminal->wait_until([&] { return records().size() == 3; }));
  expect_screen_with("SMIC para el promedio");
  terminal->type("0\r");
  expect_pause();
  EXPECT_EQ(records(), (Records{{"SMICDAT", tag, data(), "SMICINFO.EST", "DTS"},
                                {"SMICEXP", tag, data(), "SMICINFO.EST", "E1.DTS", "E1.RSS", "E1.RSP"},
                                {"SMICPRO", tag, data(), "SMICINFO.EST", "DTS", "RSP", "PRO"}}));
}

TEST_F(LauncherTest, PipedStudyNameReachesAedatAfterTheLauncher) {
  // The launcher reads its own lines only: the line after the selection is
  // left in the pipe for AEDAT.
  ::e2e::LaunchOptions o = options();
  o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
  start(o);
  terminal->write_stdin("\n2\nEST1\n\n0\n");
  terminal->close_stdin();
  expect_exit_status(0);
  // Every program by name, and the screen when one is missing: a program
  // that could not start says so there.
  const Records expected = {
      {"AEDAT", tag, data(), "aeinfo.tmp", "dte"},   {"aemat", tag, data(), "EST1.dte", "EST1.rse"},
      {"aegraf", tag, data(), "ae.mdd", "EST1.rse"}, {"aeproy", tag, data(), "ae.mdd", "EST1.rse"},
      {"aegraf", tag, data(), "ae.mdi", "EST1.rse"}, {"aeproy", tag, data(), "ae.mdi", "EST1.rse"},
      {"aegraf", tag, data(), "ae.mm", "EST1.rse"}};
  EXPECT_EQ(records(), expected) << terminal->screen_text();
}

TEST_F(LauncherTest, PipedSessionKeepsTheOrderOfOutput) {
  ::e2e::LaunchOptions o = options();
  o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
  o.stdout_file = (base / "transcript").string();
  start(o);
  terminal->write_stdin("\n1\n\n10\n\n0\n");
  terminal->close_stdin();
  expect_exit_status(0);
  const std::string transcript = slurp(base / "transcript");
  EXPECT_EQ(transcript.find('\x1b'), std::string::npos) << "no escape sequence in a transcript";
  // A Windows text-mode stream writes each line feed as CR LF.
  const std::string line_end = on_windows ? "\r\n" : "\n";
  const std::string menu_end = line_end + line_end + "\t\t" + menu_prompt;
  // pause, menu, ABACO's line, pause, menu, DOC's line, pause, menu.
  const std::vector<std::string> in_order = {pause_text, menu_end, "ABACO: ",  pause_text,
                                             menu_end,   "DOC: ",  pause_text, menu_end};
  std::size_t at = 0;
  for (const std::string& piece : in_order) {
    const std::size_t found = transcript.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "\"" << piece << "\" after byte " << at << " in\n" << transcript;
    at = found + piece.size();
  }
  EXPECT_EQ(transcript.substr(at), "") << "nothing after the last prompt";
  for (std::size_t lf = transcript.find('\n'); lf != std::string::npos; lf = transcript.find('\n', lf + 1)) {
    ASSERT_EQ(lf > 0 && transcript[lf - 1] == '\r', on_windows) << "the line end at byte " << lf;
  }
  EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}, {"DOC"}}));
}

// Result lines over a suite at a long path.
class WrappedResultLines : public LauncherTest {
 protected:
  // Lays out a suite at `home` and runs the importance-governability
  // method on R there; waits until its results line, from column 12 of
  // row 12, takes rows 12 to 14 whole, the graphics line starts row 15 and
  // `also` holds, then for the pause. The first pause prompt stands until
  // the screen is cleared for the root, and nothing shows while the
  // programs run: the lines themselves are waited for.
  void run_importance_over(const fs::path& home, const std::function<bool()>& also) {
    lay_out(home);
    start(options_with_home(path_of(home)));
    expect_pause();
    terminal->type("\r5\rR\r");
    const std::string data = path_of(home) + separator + "DATOS" + separator;
    const std::string indent(11, ' ');
    ASSERT_TRUE(terminal->wait_until([&] {
      return terminal->row_text(12) + terminal->row_text(13) + terminal->row_text(14) ==
                 indent + "Archivo de resultados : " + data + "R.rsi" &&
             terminal->row_text(15).starts_with(indent + "Archivo de graficos   : ") && also();
    })) << terminal->screen_text();
    expect_pause();
  }
};

// A result line that wraps over a long suite path keeps the rows it takes:
// the next line starts on the row after it ends.
TEST_F(WrappedResultLines, OverALongSuitePathAreNotOverwritten) {
  // A suite root of 136 characters: "Archivo de resultados : " and the
  // .rsi file's path take rows 12 to 14 from column 12.
  fs::path home = base;
  while (path_of(home).size() < 136) home /= std::string(std::min<std::size_t>(50, 135 - path_of(home).size()), 'k');
  ASSERT_EQ(path_of(home).size(), 136u);
  run_importance_over(home, [] { return true; });
  if (HasFatalFailure()) return;
  const std::string data = path_of(home) + separator + "DATOS" + separator;
  EXPECT_TRUE(on_screen("Archivo de graficos   : " + data + "R.rgi")) << terminal->screen_text();
}

// The same over a path of CJK characters, two columns each: counted in
// characters, the line would take two rows, and the next would stand on
// its third.
TEST_F(WrappedResultLines, OverAWidePathAreNotOverwritten) {
  // Windows' ANSI code page under the tests' Wine (1252) has no form for
  // them: such a suite root is refused there, as it must be.
  if (on_windows) GTEST_SKIP() << "a CJK suite root has no form in code page 1252";
  // From column 12: "Archivo de resultados : /tmp/kv-XXXXXX/" and 15 of
  // the 50 漢 on row 12, 35 more and "/DATOS/R.r" on row 13, "si" on row 14.
  std::string wide;
  for (int i = 0; i < 50; ++i) wide += "\xe6\xbc\xa2";
  const fs::path home = base / wide;
  run_importance_over(home, [&] { return terminal->row_text(14) == "si"; });
}

}  // namespace
}  // namespace korvante::e2e_support
