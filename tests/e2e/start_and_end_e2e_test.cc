// How the launcher starts and ends as a program: the options it answers,
// a suite root it cannot know, a window too small for the menu, a
// transcript that cannot be written, and a NUL typed into a name.
#include "tests/e2e/launcher_fixture.h"

namespace korvante::e2e_support {
namespace {

// `o` started through a shell that runs `script` first, then the launcher
// as `o` starts it, with "$@".
::e2e::LaunchOptions through_shell(::e2e::LaunchOptions o, const std::string& script) {
  std::vector<std::string> argv = {"/bin/sh", "-c", script + "; exec \"$@\"", "sh"};
  argv.insert(argv.end(), o.argv.begin(), o.argv.end());
  o.argv = argv;
  return o;
}

TEST_F(LauncherTest, HelpAndVersionAnswerAndTouchNothing) {
  const struct {
    std::string option;
    std::string shown;  // on the screen, below what was there before
  } cases[] = {
      {"--help", "Uso: korvante [--help | --version]"},
      {"-h", "La suite está en la carpeta que nombra la variable KORVANTE_HOME"},
      {"--version", "korvante "},
  };
  for (const auto& c : cases) {
    ::e2e::LaunchOptions o = options();
    o.argv.push_back(c.option);
    start(through_shell(o, "echo antes"));
    expect_exit_status(0);
    terminal->settle();
    EXPECT_EQ(terminal->row_text(1), "antes") << "the screen was not cleared:\n" << terminal->screen_text();
    EXPECT_TRUE(on_screen(c.shown)) << terminal->screen_text();
    EXPECT_FALSE(on_screen("Para continuar")) << terminal->screen_text();
    EXPECT_TRUE(records().empty()) << "nothing ran";
  }
}

TEST_F(LauncherTest, ARelativeSuiteRootWithoutACurrentFolderIsRefused) {
  const fs::path gone = base / "borrada";
  fs::create_directories(gone);
  // A suite that would be taken for the one meant, were the root read from "/".
  ::e2e::LaunchOptions o = options_with_home("K");
  start(through_shell(o, "cd '" + gone.string() + "' && rmdir '" + gone.string() + "'"));
  expect_exit_status(2);
  EXPECT_TRUE(on_screen("korvante: KORVANTE_HOME da la carpeta de la suite «K» a partir de la carpeta actual"))
      << terminal->screen_text();
  EXPECT_FALSE(on_screen("Para continuar")) << terminal->screen_text();
  EXPECT_TRUE(records().empty());
}

TEST_F(LauncherTest, AWindowTooSmallForTheMenuIsSaid) {
  start(20, 60);
  ASSERT_TRUE(terminal->wait_for_text("Para continuar apoye <Enter> ...")) << terminal->screen_text();
  terminal->settle();
  EXPECT_EQ(terminal->row_text(1), "La ventana mide 60x20; el menú necesita al menos 80x24.");
  EXPECT_EQ(terminal->row_text(2), pause_text.substr(0, pause_text.size() - 1));
  terminal->type("\r1\r");
  ASSERT_TRUE(terminal->wait_until([&] { return records().size() == 1; }));
  terminal->type("\r0\r");
  expect_exit_status(0);
  EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}}));

  // Where the size is not known there is nothing to say.
  ::e2e::LaunchOptions dumb = options(20, 60);
  std::erase_if(dumb.env, [](const std::string& v) { return v.starts_with("TERM="); });
  dumb.env.push_back("TERM=dumb");
  start(dumb);
  ASSERT_TRUE(terminal->wait_for_text("Para continuar apoye <Enter> ...")) << terminal->screen_text();
  terminal->settle();
  EXPECT_FALSE(on_screen("La ventana mide")) << terminal->screen_text();
  terminal->type("\r0\r");
  expect_exit_status(0);
}

// Started in a window too small, then made larger as the first screen
// asks: the launcher takes the window as it is now. The pause prompt
// stands in its place, and clearing blanks the whole larger screen, so no
// line of the last program stays under the menu.
TEST_F(LauncherTest, AWindowMadeLargerIsUsedWhole) {
  start(20, 80);
  ASSERT_TRUE(terminal->wait_for_text("La ventana mide 80x20")) << terminal->screen_text();
  terminal->settle();
  terminal->resize(30, 100);
  terminal->settle();
  const auto menu_at_row_26 = [&] {
    return terminal->row_text(26) == std::string(16, ' ') + "    Módulo :" &&
           terminal->cursor() == std::make_pair(30, 26);
  };
  terminal->type("\r");
  ASSERT_TRUE(terminal->wait_until(menu_at_row_26)) << terminal->screen_text();
  terminal->type("1\r");
  ASSERT_TRUE(terminal->wait_until([&] {
    return terminal->row_text(25) == std::string(46, ' ') + "Para continuar apoye <Enter> ..." &&
           terminal->cursor() == std::make_pair(80, 25);
  })) << "the pause prompt in column 47 of row 25:\n"
      << terminal->screen_text();
  EXPECT_TRUE(terminal->row_text(27).starts_with("ABACO: ábaco de Régnier")) << terminal->screen_text();
  terminal->type("\r");
  ASSERT_TRUE(terminal->wait_until(menu_at_row_26)) << terminal->screen_text();
  terminal->settle();
  for (const int row : {24, 25, 27, 28, 29, 30}) {
    EXPECT_EQ(terminal->row_text(row), "") << "row " << row << " of\n" << terminal->screen_text();
  }
  terminal->type("0\r");
  expect_exit_status(0);
  EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}}));
}

// A session whose transcript goes to a file, started from a terminal
// (the manual's own example): the terminal keeps what it showed before,
// its cursor stays where it was, and the file holds only text.
TEST_F(LauncherTest, ATranscriptInAFileLeavesTheTerminalAlone) {
  const struct {
    std::string name;
    bool piped;  // the lines piped in, or typed at the terminal
  } cases[] = {{"piped script", true}, {"typed lines", false}};
  for (const auto& c : cases) {
    fs::remove(base / "trace");
    ::e2e::LaunchOptions o = options();
    o.stdout_file = (base / "session.txt").string();
    if (c.piped) o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
    start(through_shell(o, "echo antes >&2"));
    ASSERT_TRUE(terminal->wait_for_text("antes")) << c.name;
    if (c.piped) {
      terminal->write_stdin("\n1\n\n0\n");
      terminal->close_stdin();
    } else {
      terminal->type("\r1\r\r0\r");
    }
    expect_exit_status(0);
    EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}})) << c.name;
    EXPECT_EQ(terminal->row_text(1), "antes") << c.name << ": the screen was cleared:\n" << terminal->screen_text();
    if (c.piped) {
      EXPECT_EQ(terminal->cursor(), std::make_pair(1, 2)) << c.name << ": the cursor was moved";
    }
    EXPECT_EQ(terminal->raw_output().find('\x1b'), std::string::npos)
        << c.name << ": a control sequence reached the terminal";
    const std::string transcript = slurp(base / "session.txt");
    EXPECT_NE(transcript.find("ABACO: ábaco de Régnier"), std::string::npos) << c.name << "\n" << transcript;
    EXPECT_NE(transcript.find(pause_text), std::string::npos) << c.name << "\n" << transcript;
    EXPECT_EQ(transcript.find('\x1b'), std::string::npos) << c.name << ": a control sequence in the transcript";
  }
}

// Standard output that takes nothing: the session goes on to its end, and
// the loss is said once, with a status that is not 0.
TEST_F(LauncherTest, ATranscriptThatCannotBeWrittenIsAFailure) {
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"full disk", "no queda espacio en el dispositivo"},
      {"closed pipe", "nadie lee ya la tubería"},
      {"closed output", "está cerrada"},
  };
  for (const auto& c : cases) {
    // valgrind opens its log on the lowest free descriptor and keeps it
    // there, so under valgrind standard output is never closed.
    if (c.name == "closed output" && under_valgrind()) continue;
    fs::remove(base / "trace");
    ::e2e::LaunchOptions o = options();
    o.stdin_from = ::e2e::LaunchOptions::Stdin::pipe;
    if (c.name == "full disk") o.stdout_file = "/dev/full";
    if (c.name == "closed pipe") o.stdout_closed_pipe = true;
    if (c.name == "closed output") o = through_shell(o, "exec >&-");
    start(o);
    terminal->write_stdin("\n1\n\n10\n\n0\n");
    terminal->close_stdin();
    expect_exit_status(1);
    terminal->settle();
    EXPECT_EQ(records(), (Records{{"ABACO", tag, root_slash(), data()}, {"DOC"}})) << c.name;
    const std::string message = "korvante: error al escribir en la salida estándar: " + c.reason;
    const std::string screen = unwrapped_screen();
    EXPECT_NE(screen.find(message), std::string::npos) << c.name << "\n" << terminal->screen_text();
    EXPECT_EQ(screen.find(message), screen.rfind(message)) << "said once";
    EXPECT_FALSE(on_screen("Para continuar")) << "the transcript never reached the terminal";
  }
}

TEST_F(LauncherTest, ANulTypedIntoANameIsRefusedNotCut) {
  start();
  expect_pause();
  terminal->type("\r4\r");
  expect_screen_with("(digite solo la raíz) :");
  // Ctrl-@ types a NUL: "nu" would be another data set's root.
  terminal->type(std::string("nu\0ll\r", 6));
  ASSERT_TRUE(terminal->wait_until([&] { return terminal->cursor() == std::make_pair(50, 4); }))
      << terminal->screen_text();
  terminal->type("R\r");
  expect_pause();
  terminal->type("\r0\r");
  expect_exit_status(0);
  EXPECT_EQ(records(), (Records{{"ACOBDAT", tag, data(), "R"}, {"ACOBMAT", tag, data(), "R.dta", "R.rsa"}}));
}

}  // namespace
}  // namespace korvante::e2e_support
