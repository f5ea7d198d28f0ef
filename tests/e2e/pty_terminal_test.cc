// Self-test of the pty harness against ordinary system programs.
#include "pty_terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/file_content.h"
#include "tests/support/temporary_folder_posix.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Wraps a script in /bin/sh -c with the basic environment; the shell is named by absolute path
// because argv[0] is never looked up in PATH.
LaunchOptions shell(const std::string& script, int rows = 25, int cols = 80) {
  LaunchOptions o;
  o.argv = {"/bin/sh", "-c", script};
  o.env = basic_env();
  o.rows = rows;
  o.cols = cols;
  return o;
}

using korvante::testing_support::slurp;
using korvante::testing_support::TemporaryFolder;

// printf writes no newline, so the raw bytes come back unchanged (no CR is added). The tab moves
// from column 3 to the stop at column 9, and the cursor ends just past 'c' at column 10. Each of
// the 6 rows ends with '\n', including the empty ones.
TEST(PtyTerminal, TabStopAndCursorAfterPrintf) {
  LaunchOptions o;
  o.argv = {"/usr/bin/printf", "ab\\tc"};
  o.env = basic_env();
  o.rows = 6;
  o.cols = 40;
  PtyTerminal t(o);
  auto exit = t.wait_exit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(t.raw_output(), "ab\tc");
  EXPECT_EQ(t.row_text(1), "ab      c");  // default tab stops every 8 columns: 'c' lands on column 9
  EXPECT_EQ(t.cursor(), std::make_pair(10, 1));
  EXPECT_EQ(t.screen_text(), "ab      c\n\n\n\n\n\n");
}

TEST(PtyTerminal, CursorAddressingEscape) {
  // ESC[5;10H puts 'X' at row 5, column 10, after 9 blanks, and the cursor then sits at column 11.
  PtyTerminal t(shell("printf 'top\\033[5;10HX'", 8, 20));
  ASSERT_TRUE(t.wait_exit().has_value());
  EXPECT_EQ(t.row_text(1), "top");
  EXPECT_EQ(t.row_text(4), "");
  EXPECT_EQ(t.row_text(5), std::string(9, ' ') + "X");
  EXPECT_EQ(t.cursor(), std::make_pair(11, 5));
  // Rows are 1-based and bounded by the 8-row size, so both row 9 and row 0 are out of range.
  EXPECT_THROW(t.row_text(9), std::out_of_range);
  EXPECT_THROW(t.row_text(0), std::out_of_range);
}

TEST(PtyTerminal, Utf8BoxDrawingAccentsAndWideCharacters) {
  // The first box character is split across two writes, so the emulator must
  // join a UTF-8 sequence that arrives in pieces.
  PtyTerminal t(
      shell("printf '\\342'; sleep 0.2; printf '\\224\\214\\342\\224\\200\\342\\224\\220\\n'; "
            "printf '\\303\\263 ok\\n'; printf '\\346\\227\\245\\346\\234\\254x\\n'",
            6, 20));
  ASSERT_TRUE(t.wait_exit().has_value());
  EXPECT_EQ(t.row_text(1), "┌─┐");
  EXPECT_EQ(t.row_text(2), "ó ok");
  // A double-width character occupies two cells but is read back once.
  EXPECT_EQ(t.row_text(3), "日本x");
  // The three newlines leave the cursor at column 1 of row 4, because the pty turns each '\n' into
  // "\r\n".
  EXPECT_EQ(t.cursor(), std::make_pair(1, 4));
}

TEST(PtyTerminal, EachCellsColoursAsTheProgramSetThem) {
  // SGR 33;44 gives 'b' palette colours 3 and 4. Adding 7 reverses them for 'c'. Then 0;38;2;1;2;3
  // resets and gives 'd' a direct RGB foreground. The final reset comes after the last character.
  PtyTerminal t(shell("printf 'a\\033[33;44mb\\033[7mc\\033[0;38;2;1;2;3md\\033[m'", 4, 20));
  ASSERT_TRUE(t.wait_exit().has_value());
  const Colours plain{"default foreground", "default background"};
  const struct {
    int column;
    Colours shown;
  } cells[] = {
      {1, plain},
      {2, {"index 3", "index 4"}},
      {3, {"index 4", "index 3"}},  // reverse video
      {4, {"#010203", "default background"}},
      {5, plain},
  };
  for (const auto& c : cells) EXPECT_EQ(t.colours(1, c.column), c.shown) << "column " << c.column;
  // A cell that was never written, here the bottom-right one, shows the terminal's default
  // colours.
  EXPECT_EQ(t.colours(4, 20), plain);
  EXPECT_THROW(t.colours(5, 1), std::out_of_range);
}

TEST(PtyTerminal, SmallScreenScrollsAndWraps) {
  PtyTerminal t(
      shell("stty size; i=1; while [ $i -le 14 ]; do echo \"line $i\"; i=$((i+1)); done; "
            "printf '%035d\\n' 7",
            10, 30));
  ASSERT_TRUE(t.wait_exit().has_value());
  // 1 size row + 14 lines + a 35-column line that wraps into two rows + the
  // empty row holding the cursor: 18 rows through a 10-row window.
  std::string expected;
  for (int i = 8; i <= 14; ++i) expected += "line " + std::to_string(i) + "\n";
  expected += std::string(30, '0') + "\n" + "00007\n" + "\n";
  EXPECT_EQ(t.screen_text(), expected);
  EXPECT_EQ(t.cursor(), std::make_pair(1, 10));
  // stty size reports the starting size, and the pty's output processing ends the line with CR LF.
  EXPECT_NE(t.raw_output().find("10 30\r\n"), std::string::npos) << t.raw_output();
}

TEST(PtyTerminal, OutputQueuedWhenTheChildEndsIsStillCollected) {
  PtyTerminal t(shell("seq 1 1000", 10, 30));
  // The output fits in the pty's queue, so the child ends before we read any
  // of it; wait_exit must drain it after reaping.
  std::this_thread::sleep_for(500ms);
  auto exit = t.wait_exit();
  ASSERT_TRUE(exit.has_value());
  std::string expected;
  // Every line ends in "\r\n" because the pty translates each newline the child writes.
  for (int i = 1; i <= 1000; ++i) expected += std::to_string(i) + "\r\n";
  EXPECT_EQ(t.raw_output(), expected);
  EXPECT_EQ(t.row_text(9), "1000");
  // Row 10 holds only the cursor, so row 9 is 1000 and row 1 is 1000 minus 8.
  EXPECT_EQ(t.row_text(1), "992");
}

TEST(PtyTerminal, TypedLineReachesTheProgramAndIsEchoed) {
  PtyTerminal t(shell("read x; echo \"got:$x\""));
  t.type("hola mundo\r");
  ASSERT_TRUE(t.wait_for_text("got:hola mundo")) << t.screen_text();
  // The line discipline echoes the typed line before the shell sees it, so the program's own
  // output lands one row lower.
  EXPECT_EQ(t.row_text(1), "hola mundo");  // echo from the line discipline
  EXPECT_EQ(t.row_text(2), "got:hola mundo");
  auto exit = t.wait_exit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->code, 0);
}

TEST(PtyTerminal, CtrlDEndsInputOfCat) {
  LaunchOptions o;
  o.argv = {"/bin/cat"};
  o.env = basic_env();
  PtyTerminal t(o);
  t.type("abc\r");
  // This waits for row 2 because the echo appears first and cat's copy follows it only once cat
  // has read the line.
  ASSERT_TRUE(t.wait_until([&] { return t.row_text(2) == "abc"; })) << t.screen_text();
  EXPECT_EQ(t.row_text(1), "abc");
  // Ctrl-D at the start of a line makes cat's read return 0, so cat ends normally.
  t.type("\x04");
  auto exit = t.wait_exit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->code, 0);
}

TEST(PtyTerminal, CtrlCInterruptsForegroundProgram) {
  LaunchOptions o;
  o.argv = {"/bin/sleep", "30"};
  o.env = basic_env();
  PtyTerminal t(o);
  auto start = std::chrono::steady_clock::now();
  // Ctrl-C makes the line discipline send SIGINT to the foreground process group, so sleep dies by
  // that signal rather than exiting.
  t.type("\x03");
  auto exit = t.wait_exit(10s);
  ASSERT_TRUE(exit.has_value()) << "sleep was not interrupted";
  EXPECT_FALSE(exit->exited);
  EXPECT_EQ(exit->signal, SIGINT);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_NE(t.raw_output().find("^C"), std::string::npos);  // ECHOCTL, as on a real terminal
}

TEST(PtyTerminal, PipedStdinFileStdoutAndDevTty) {
  const TemporaryFolder dir("pty_terminal_test.");
  auto out = dir.path() / "stdout.txt";
  // stdout goes to the file, but the pty stays the controlling terminal, so the write to /dev/tty
  // lands on the emulated screen.
  LaunchOptions o = shell("read x; echo \"out:$x\"; echo \"tty:$x\" > /dev/tty");
  o.stdin_from = LaunchOptions::Stdin::pipe;
  o.stdout_file = out.string();
  o.cwd = dir.path().string();
  PtyTerminal t(o);
  t.write_stdin("piped\n");
  t.close_stdin();
  auto exit = t.wait_exit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(slurp(out), "out:piped\n");
  EXPECT_EQ(t.row_text(1), "tty:piped");
  // Nothing written to stdout may leak onto the pty.
  EXPECT_EQ(t.raw_output().find("out:"), std::string::npos) << t.raw_output();
  // After close_stdin() there is no write end left, and that is a logic_error rather than a
  // runtime failure.
  EXPECT_THROW(t.write_stdin("late"), std::logic_error);
}

TEST(PtyTerminal, WritingToStdinOfAnEndedProgramThrowsInsteadOfKilling) {
  LaunchOptions o = shell("exec 0<&-; sleep 5");
  o.stdin_from = LaunchOptions::Stdin::pipe;
  PtyTerminal t(o);
  // Once the program closed its stdin, a write gets EPIPE; SIGPIPE must not end the test.
  EXPECT_TRUE(t.wait_until(
      [&] {
        try {
          t.write_stdin("x");
          // The write went through, so the program has not closed its stdin yet. Keep waiting and
          // retry.
          return false;
        } catch (const std::runtime_error& e) {
          return std::string(e.what()).find("Broken pipe") != std::string::npos;
        }
      },
      5s));
}

TEST(PtyTerminal, WorkingDirectoryAndEnvironmentAreExactlyWhatWasAsked) {
  const TemporaryFolder dir("pty_terminal_test.");
  LaunchOptions o;
  o.argv = {"/bin/sh", "-c", "pwd; echo \"[$ONLY]\"; echo \"[$HOME]\""};
  // This is the child's whole environment, with no HOME and no PWD.
  o.env = {"ONLY=this", "PATH=/usr/bin:/bin"};
  o.cwd = dir.path().string();
  PtyTerminal t(o);
  ASSERT_TRUE(t.wait_exit().has_value());
  // Compared with the canonical path, because without PWD the shell's pwd prints the directory
  // with symlinks resolved.
  EXPECT_EQ(t.row_text(1), std::filesystem::canonical(dir.path()).string());
  EXPECT_EQ(t.row_text(2), "[this]");
  EXPECT_EQ(t.row_text(3), "[]");  // our HOME was not passed on
}

TEST(PtyTerminal, ExitCodeAndBoundedWait) {
  PtyTerminal quick(shell("exit 7"));
  auto exit = quick.wait_exit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->code, 7);
  // With a zero timeout the remembered exit is returned without any waiting.
  EXPECT_EQ(quick.wait_exit(0ms)->code, 7);  // remembered after reaping

  pid_t slow_pid;
  {
    LaunchOptions o;
    o.argv = {"/bin/sleep", "30"};
    o.env = basic_env();
    PtyTerminal slow(o);
    slow_pid = slow.pid();
    auto start = std::chrono::steady_clock::now();
    // Sleep is still running after 300 ms, so the bounded wait gives up and returns nothing.
    EXPECT_FALSE(slow.wait_exit(300ms).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  }
  // The destructor killed and reaped it.
  EXPECT_EQ(kill(slow_pid, 0), -1);
  // A killed but unreaped child would still be found by kill(pid, 0). ESRCH shows that the
  // destructor also reaped it.
  EXPECT_EQ(errno, ESRCH);
}

TEST(PtyTerminal, ChildSeesOnlyStandardDescriptors) {
  // A descriptor leaked into the test process without close-on-exec must not
  // reach the program either.
  int leaked = open("/dev/null", O_RDONLY);
  // The descriptor must be above 0 to 2 to prove that no extra one reaches the child.
  ASSERT_GE(leaked, 3);
  // "; exit 0" keeps the shell from exec'ing ls, so the listing is the shell's own.
  PtyTerminal t(shell("ls -1 /proc/$$/fd; exit 0"));
  auto exit = t.wait_exit();
  // Closed only after the child ran, so it was open for the whole launch.
  close(leaked);
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0);
  // The three descriptor rows plus 22 empty rows fill the 25-row screen.
  std::string expected = "0\n1\n2\n" + std::string(22, '\n');
  EXPECT_EQ(t.screen_text(), expected);
}

TEST(PtyTerminal, QueriesAreAnsweredLikeARealTerminal) {
  // Cursor position report: the program asks with ESC[6n and reads ESC[row;colR.
  PtyTerminal t(
      shell("stty raw -echo; printf '\\033[3;7H\\033[6n'; r=$(dd bs=1 count=6 2>/dev/null); "
            "stty sane; printf '\\r\\nreply:%s\\r\\n' \"${r#?}\"",
            10, 40));
  // Pumping is what makes the emulator's answer to ESC[6n get written back to the child.
  ASSERT_TRUE(t.wait_for_text("reply:")) << t.raw_output();
  auto exit = t.wait_exit();
  ASSERT_TRUE(exit.has_value());
  // The reply is printed after "\r\n", below row 3, where the cursor was placed.
  EXPECT_EQ(t.row_text(4), "reply:[3;7R");
}

TEST(PtyTerminal, ResizeReachesProgramAndEmulator) {
  PtyTerminal t(shell("stty size; read x; stty size", 10, 30));
  // Waiting for the first report before resizing means the second stty alone sees the new size.
  ASSERT_TRUE(t.wait_for_text("10 30"));
  t.resize(12, 40);
  EXPECT_EQ(t.rows(), 12);
  EXPECT_EQ(t.cols(), 40);
  t.type("\r");
  ASSERT_TRUE(t.wait_for_text("12 40")) << t.screen_text();
  ASSERT_TRUE(t.wait_exit().has_value());
  // Row 2 holds the echo of the empty line typed with Enter.
  EXPECT_EQ(t.row_text(3), "12 40");
  // Row 12 exists only because the emulator was resized too.
  EXPECT_EQ(t.row_text(12), "");
}

TEST(PtyTerminal, AlternateScreenIsRestoredOnExit) {
  PtyTerminal t(shell("echo main; printf '\\033[?1049h\\033[H\\033[2Jalt'; read x; printf '\\033[?1049l'", 5, 20));
  ASSERT_TRUE(t.wait_for_text("alt"));
  EXPECT_EQ(t.row_text(1), "alt");
  t.type("\r");
  ASSERT_TRUE(t.wait_exit().has_value());
  // Leaving the alternate buffer brings back the main one, which still holds "main".
  EXPECT_EQ(t.row_text(1), "main");
}

TEST(PtyTerminal, SettleWaitsForOutputToStop) {
  PtyTerminal t(shell("echo one; sleep 0.3; echo two; sleep 30"));
  ASSERT_TRUE(t.wait_for_text("one"));
  // A quiet window longer than the pause must see the second line.
  t.settle(1500ms, 10s);
  EXPECT_EQ(t.row_text(2), "two");
  // Bounded even though the program never ends.
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(t.wait_for_text("three", 200ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(PtyTerminal, FailingExecThrowsNamingTheCall) {
  LaunchOptions o;
  o.argv = {"/nonexistent/program"};
  o.env = basic_env();
  try {
    PtyTerminal t(o);
    FAIL() << "constructor did not throw";
  } catch (const std::runtime_error& e) {
    std::string what = e.what();
    // The message names the failing call with its path and carries the strerror text.
    EXPECT_NE(what.find("execve(/nonexistent/program)"), std::string::npos) << what;
    EXPECT_NE(what.find("No such file"), std::string::npos) << what;
  }
  o.argv = {"/bin/true"};
  o.cwd = "/nonexistent/dir";
  // A working directory that cannot be entered also fails the constructor.
  EXPECT_THROW(PtyTerminal{o}, std::runtime_error);
}

TEST(CompareWithGolden, ReportsDifferingRowsAndUpdatesOnRequest) {
  const TemporaryFolder dir("pty_terminal_test.");
  auto golden = (dir.path() / "screen.txt").string();
  { std::ofstream(golden) << "Menú principal\nopción 1\nopción 2\n"; }
  // Unset first, so an update request in the surrounding environment cannot turn these comparisons
  // into rewrites.
  unsetenv("KORVANTE_UPDATE_GOLDEN");
  EXPECT_EQ(compare_with_golden(golden, "Menú principal\nopción 1\nopción 2\n"), "");

  std::string actual = "Menú principal\nopción 1\nopción 3\n";
  std::string diff = compare_with_golden(golden, actual);
  EXPECT_NE(diff.find("row 3"), std::string::npos) << diff;
  EXPECT_EQ(diff.find("row 1"), std::string::npos) << diff;
  EXPECT_EQ(diff.find("row 2"), std::string::npos) << diff;
  EXPECT_NE(diff.find("|opción 2|"), std::string::npos) << diff;
  EXPECT_NE(diff.find("|opción 3|"), std::string::npos) << diff;
  // 'ó' takes two bytes, so the first difference is character 8 but would be byte 9.
  EXPECT_NE(diff.find("column 8"), std::string::npos) << diff;  // counted in characters, not bytes

  std::string longer = compare_with_golden(golden, actual + "extra\n");
  EXPECT_NE(longer.find("row 4"), std::string::npos) << longer;
  // A row present only in `actual` is shown against "(no row)".
  EXPECT_NE(longer.find("(no row)"), std::string::npos) << longer;

  // A missing golden file is a mismatch, reported as missing rather than created.
  EXPECT_NE(compare_with_golden((dir.path() / "missing.txt").string(), actual).find("missing"), std::string::npos);

  setenv("KORVANTE_UPDATE_GOLDEN", "1", 1);
  std::string updated = compare_with_golden(golden, actual);
  auto created_path = dir.path() / "new" / "created.txt";
  // In update mode a missing file is created, here together with its folder "new".
  std::string created = compare_with_golden(created_path.string(), actual);
  unsetenv("KORVANTE_UPDATE_GOLDEN");
  EXPECT_EQ(updated, "");
  EXPECT_EQ(created, "");
  EXPECT_EQ(slurp(golden), actual);
  EXPECT_EQ(slurp(created_path), actual);
  // Once rewritten, the same screen matches without the update variable.
  EXPECT_EQ(compare_with_golden(golden, actual), "");
}

}  // namespace
}  // namespace e2e
