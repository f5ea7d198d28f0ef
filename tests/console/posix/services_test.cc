// The console services on the real system: processes, files, folders.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "console/command.h"
#include "console/files.h"
#include "console/posix/platform.h"
#include "tests/support/command_result_printer.h"
#include "tests/support/file_content.h"
#include "tests/support/temporary_folder_posix.h"

namespace korvante {

namespace {

namespace fs = std::filesystem;
using testing_support::slurp;

class PosixServices : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "programs");
    platform::start_commands((dir / "programs").string() + "/");
  }

  // A shell script installed as program `word`, which appends its
  // arguments, one per line, to "log".
  void program(const std::string& word, const std::string& body, const fs::path& folder = {}) {
    const fs::path path = (folder.empty() ? dir / "programs" : folder) / word;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  void write(const fs::path& path, const std::string& content) { std::ofstream(path) << content; }

  testing_support::TemporaryFolder folder{"korvante-services-"};
  const fs::path dir = folder.path();
};

TEST_F(PosixServices, WordsReachTheProgramUnchanged) {
  program("ECO", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + (dir / "log").string());
  EXPECT_EQ(run_command(R"(  ECO  a;b  "q u"  C:\X\  $(x)  *  )"), CommandResult{});
  EXPECT_EQ(slurp(dir / "log"), "a;b\n\"q\nu\"\nC:\\X\\\n$(x)\n*\n");
}

TEST_F(PosixServices, HowAProgramEnded) {
  const std::string programs = (dir / "programs").string() + "/";
  program("SALE", "exit 7");
  program("MUERE", "kill -SEGV $$");
  std::ofstream(dir / "programs" / "NOEXEC") << "#!/bin/sh\nexit 0\n";
  std::ofstream(dir / "programs" / "SIN_INTERPRETE") << "#!/no/existe/sh\nexit 0\n";
  std::ofstream(dir / "programs" / "BASURA") << "\x01\x02 no es un programa";
  for (const char* word : {"SIN_INTERPRETE", "BASURA"}) fs::permissions(dir / "programs" / word, fs::perms::owner_all);
  fs::create_directories(dir / "programs" / "CARPETA");
  const struct {
    std::string line;
    CommandResult result;
  } cases[] = {
      {"SALE", {RunOutcome::ran, 7, ""}},
      {"MUERE", {RunOutcome::signalled, SIGSEGV, ""}},
      {"NADA_QUE_VER_AQUI", {RunOutcome::not_found, 0, ""}},
      {"NOEXEC", {RunOutcome::cannot_start, 0, programs + "NOEXEC no tiene permiso de ejecución"}},
      {"CARPETA", {RunOutcome::cannot_start, 0, programs + "CARPETA es una carpeta"}},
      {"SIN_INTERPRETE", {RunOutcome::cannot_start, 0, "falta el intérprete o el cargador que pide"}},
      {"BASURA", {RunOutcome::cannot_start, 0, "no es un ejecutable que el sistema reconozca"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(run_command(c.line), c.result) << c.line;
}

// The signals a process ignores and blocks, from its status in /proc as a
// program writes it: bit n - 1 stands for signal n. The C library's own
// signals between 31 and SIGRTMIN are left out: posix_spawn leaves them
// ignored in every child, and no program may use them as its own.
struct SignalMasks {
  unsigned long long ignored = ~0ull, blocked = ~0ull;
};
SignalMasks signal_masks(const std::string& status) {
  SignalMasks masks;
  unsigned long long library_own = 0;
  for (int signal_number = 32; signal_number < SIGRTMIN; ++signal_number) library_own |= 1ull << (signal_number - 1);
  std::istringstream in(status);
  for (std::string key, hex; in >> key >> hex;) {
    const unsigned long long value = std::stoull(hex, nullptr, 16) & ~library_own;
    if (key == "SigIgn:") masks.ignored = value;
    if (key == "SigBlk:") masks.blocked = value;
  }
  return masks;
}

TEST_F(PosixServices, ProgramsStartWithDefaultSignalsAndNoneBlocked) {
  program("SENALES", "exec grep -E '^Sig(Blk|Ign)' /proc/self/status > " + (dir / "log").string());
  // Whatever the launcher inherited or set up for itself.
  struct sigaction ignore {
  }, old_pipe{}, old_hup{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old_pipe);
  sigaction(SIGHUP, &ignore, &old_hup);
  sigset_t blocked, old_mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  sigaddset(&blocked, SIGTERM);
  sigprocmask(SIG_BLOCK, &blocked, &old_mask);
  EXPECT_EQ(run_command("SENALES"), CommandResult{});
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGPIPE, &old_pipe, nullptr);
  sigaction(SIGHUP, &old_hup, nullptr);
  const SignalMasks masks = signal_masks(slurp(dir / "log"));
  EXPECT_EQ(masks.ignored, 0u) << slurp(dir / "log");
  EXPECT_EQ(masks.blocked, 0u) << slurp(dir / "log");
}

TEST_F(PosixServices, AnInterruptWhileAProgramRunsIsTheProgramsToDecide) {
  // The program ends of something else after the launcher got SIGINT and
  // SIGQUIT: the launcher is still there, and hears of the program's end.
  program("AGUANTA", "kill -INT $PPID; kill -QUIT $PPID; sleep 0.1; exit 4");
  EXPECT_EQ(run_command("AGUANTA"), (CommandResult{RunOutcome::ran, 4, ""}));
  // A program that catches the interrupt and goes on.
  program("ATRAPA", "trap 'echo atrapado > " + (dir / "log").string() + "' INT; kill -INT $$; exit 5");
  EXPECT_EQ(run_command("ATRAPA"), (CommandResult{RunOutcome::ran, 5, ""}));
  EXPECT_EQ(slurp(dir / "log"), "atrapado\n");
}

TEST_F(PosixServices, AProgramEndedByTheInterruptEndsTheLauncherBySignal) {
  program("INT", "kill -INT $$");
  program("QUIT", "kill -QUIT $$");
  EXPECT_EXIT(run_command("INT"), ::testing::KilledBySignal(SIGINT), "");
  EXPECT_EXIT(run_command("QUIT"), ::testing::KilledBySignal(SIGQUIT), "");
}

TEST_F(PosixServices, ProgramsFolderBeforePathAndNeverTheCurrentDirectory) {
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "cwd");
  program("QUIEN", "echo suite > " + (dir / "log").string());
  program("QUIEN", "echo path > " + (dir / "log").string(), dir / "bin");
  program("SOLO", "echo path > " + (dir / "log").string(), dir / "bin");
  program("AQUI", "echo cwd > " + (dir / "log").string(), dir / "cwd");
  const std::string old_path = std::getenv("PATH");
  const fs::path old_cwd = fs::current_path();
  setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  fs::current_path(dir / "cwd");
  EXPECT_EQ(run_command("QUIEN"), CommandResult{});
  EXPECT_EQ(slurp(dir / "log"), "suite\n");
  EXPECT_EQ(run_command("SOLO"), CommandResult{});
  EXPECT_EQ(slurp(dir / "log"), "path\n");
  EXPECT_EQ(run_command("AQUI").outcome, RunOutcome::not_found);
  EXPECT_EQ(run_command("./AQUI"), CommandResult{});
  EXPECT_EQ(slurp(dir / "log"), "cwd\n");
  fs::current_path(old_cwd);
  setenv("PATH", old_path.c_str(), 1);
}

TEST_F(PosixServices, TheSuiteFolderIsAFolderOrWhyNot) {
  write(dir / "archivo", "x");
  for (const FolderUse use : {FolderUse::look_up, FolderUse::list}) {
    EXPECT_EQ(folder_refusal(dir.string(), use), std::nullopt);
    EXPECT_EQ(folder_refusal((dir / "no-existe").string(), use), "no existe");
    EXPECT_EQ(folder_refusal((dir / "archivo").string(), use), "no es una carpeta");
    EXPECT_EQ(folder_refusal((dir / "archivo" / "x").string(), use), "una parte de la ruta no es una carpeta");
  }
}

TEST_F(PosixServices, OnlyReadableRegularFilesOpen) {
  write(dir / "f.ddf", "x");
  ASSERT_EQ(mkfifo((dir / "fifo.ddf").c_str(), 0644), 0);
  fs::create_directories(dir / "carpeta.ddf");
  auto opened = open_for_reading((dir / "f.ddf").string());
  ASSERT_TRUE(opened);
  EXPECT_NE(fcntl(opened->handle, F_GETFD) & FD_CLOEXEC, 0) << "children must not inherit it";
  close_file(*opened);
  EXPECT_FALSE(open_for_reading((dir / "fifo.ddf").string())) << "a FIFO counts as missing, at once";
  EXPECT_FALSE(open_for_reading((dir / "carpeta.ddf").string()));
  EXPECT_FALSE(open_for_reading((dir / "no.ddf").string()));
}

// `check` run by a process that holds no privilege: as root, every file
// reads and every folder opens. Its result (0-99), or nothing when the
// check could not be made.
std::optional<int> unprivileged_result(const std::function<int()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(check());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100) {
    return std::nullopt;
  }
  return WEXITSTATUS(status);
}

std::optional<PathKind> unprivileged(const std::function<PathKind()>& examine) {
  const std::optional<int> kind = unprivileged_result([&] { return static_cast<int>(examine()); });
  if (!kind) return std::nullopt;
  return static_cast<PathKind>(*kind);
}

// A folder that may not be entered hides its programs: it is said for
// what it is, not later as one missing program after another. The data
// folder, whose results are judged by its listing, must be listed too.
TEST_F(PosixServices, AFolderThatMayNotBeEnteredOrListedIsRefused) {
  fs::create_directories(dir / "cerrada");
  fs::create_directories(dir / "sin-lista");
  fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(dir / "cerrada", fs::perms::owner_all | fs::perms::others_read);
  fs::permissions(dir / "sin-lista", fs::perms::owner_all | fs::perms::others_exec);
  // 0: usable; 1: "permiso denegado"; 2: anything else.
  const auto refusal_of = [](const fs::path& folder, FolderUse use = FolderUse::look_up) {
    return [folder, use] {
      const std::optional<std::string> why = folder_refusal(folder.string(), use);
      return !why ? 0 : *why == "permiso denegado" ? 1 : 2;
    };
  };
  EXPECT_EQ(unprivileged_result(refusal_of(dir / "cerrada")), 1);
  EXPECT_EQ(unprivileged_result(refusal_of(dir / "sin-lista")), 0) << "programs are found by name, unlisted";
  EXPECT_EQ(unprivileged_result(refusal_of(dir)), 0);
  EXPECT_EQ(unprivileged_result(refusal_of(dir / "cerrada", FolderUse::list)), 1);
  EXPECT_EQ(unprivileged_result(refusal_of(dir / "sin-lista", FolderUse::list)), 1);
}

TEST_F(PosixServices, WhatLiesAtAPath) {
  write(dir / "f.ddf", "x");
  ASSERT_EQ(mkfifo((dir / "fifo.ddf").c_str(), 0644), 0);
  fs::create_directories(dir / "carpeta.ddf");
  fs::create_symlink(dir / "no-existe", dir / "roto.ddf");
  fs::create_symlink(dir / "f.ddf", dir / "enlace.ddf");
  fs::create_directory_symlink(dir / "carpeta.ddf", dir / "enlace-carpeta.ddf");
  fs::create_symlink("/dev/null", dir / "enlace-dispositivo.ddf");
  const struct {
    std::string path;
    PathKind kind;
  } cases[] = {
      {(dir / "no.ddf").string(), PathKind::nothing},
      {(dir / "f.ddf").string(), PathKind::readable_file},
      {(dir / "enlace.ddf").string(), PathKind::readable_file},
      {(dir / "carpeta.ddf").string(), PathKind::folder},
      // A link is judged by what it leads to.
      {(dir / "enlace-carpeta.ddf").string(), PathKind::folder},
      {(dir / "enlace-dispositivo.ddf").string(), PathKind::not_a_file},
      {(dir / "fifo.ddf").string(), PathKind::not_a_file},
      {"/dev/null", PathKind::not_a_file},
      {(dir / "roto.ddf").string(), PathKind::broken_link},
      {(dir / "f.ddf" / "x.ddf").string(), PathKind::unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(examine_path(c.path), c.kind) << c.path;

  // Without the right to read the file, or to look into its folder.
  write(dir / "secreto.ddf", "x");
  fs::permissions(dir / "secreto.ddf", fs::perms::owner_write);
  fs::create_directories(dir / "cerrada");
  write(dir / "cerrada" / "d.ddf", "x");
  fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(dir / "cerrada", fs::perms::owner_all);
  EXPECT_EQ(unprivileged([&] { return examine_path((dir / "secreto.ddf").string()); }), PathKind::unreadable);
  EXPECT_EQ(unprivileged([&] { return examine_path((dir / "cerrada" / "d.ddf").string()); }), PathKind::unknown);
}

// Sets the modification time of `path` to `seconds` and `nanoseconds`.
void set_modified(const fs::path& path, time_t seconds, long nanoseconds) {
  const timespec times[2] = {{0, UTIME_OMIT}, {seconds, nanoseconds}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The listed stamp of the entry `name` of `folder`, or nothing when it is not listed.
std::optional<FileStamp> listed(const fs::path& folder, const std::string& name) {
  for (const FolderEntry& entry : list_folder(folder.string() + "/", [](std::string_view) { return true; })) {
    if (entry.name == name) return entry.stamp;
  }
  return std::nullopt;
}

TEST_F(PosixServices, AListedFilesStampIsItsIdentitySizeAndTimeToTheNanosecond) {
  const fs::path file = dir / "R.rsa";
  write(file, "abc");
  set_modified(file, 1'600'000'000, 123'456'789);
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  const std::optional<FileStamp> stamp = listed(dir, "R.rsa");
  ASSERT_TRUE(stamp);
  EXPECT_EQ(*stamp, (FileStamp{true, static_cast<std::uint64_t>(status.st_dev),
                               static_cast<std::uint64_t>(status.st_ino), 3, 1'600'000'000'123'456'789}));
  EXPECT_EQ(listed(dir, "R.rsa"), stamp) << "unchanged, the same";

  // The same bytes written again, a nanosecond later.
  write(file, "abc");
  set_modified(file, 1'600'000'000, 123'456'790);
  EXPECT_NE(listed(dir, "R.rsa"), stamp);
  // Another file of the same size and time put in its place.
  write(dir / "otro", "xyz");
  set_modified(dir / "otro", 1'600'000'000, 123'456'789);
  fs::rename(dir / "otro", file);
  EXPECT_NE(listed(dir, "R.rsa")->index, stamp->index);

  // Through a link, the file it leads to.
  fs::create_symlink(file, dir / "enlace");
  EXPECT_EQ(listed(dir, "enlace"), listed(dir, "R.rsa"));
}

// Every entry is listed, whatever lies there; only a regular file has a
// stamp, and one the user may not read has it all the same.
TEST_F(PosixServices, OnlyARegularFileIsListedWithAStamp) {
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_directories(dir / "carpeta");
  fs::create_symlink(dir / "no-existe", dir / "roto");
  fs::create_symlink("/dev/null", dir / "dispositivo");
  for (const std::string name : {"fifo", "carpeta", "roto", "dispositivo"}) {
    const std::optional<FileStamp> stamp = listed(dir, name);
    ASSERT_TRUE(stamp) << name;
    EXPECT_FALSE(stamp->file) << name;
  }
  write(dir / "secreto", "x");
  fs::permissions(dir / "secreto", fs::perms::owner_write);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const auto stamped = [&] { return listed(dir, "secreto").value_or(FileStamp{}).file ? 1 : 0; };
  EXPECT_EQ(unprivileged_result(stamped), 1);
}

// One listing: the entries the caller wants, in byte order of their
// names, in whatever case they lie; nothing of a folder that cannot be
// listed.
TEST_F(PosixServices, AFolderIsListedInByteOrderKeepingWhatIsWanted) {
  for (const std::string name : {"p1.rsa", "P1.RSA", "P1.rsa", "P2.rsa", "p1.rsa.bak", "EST.rse"})
    write(dir / name, "x");
  const auto names = [](const std::vector<FolderEntry>& entries) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) names.push_back(entry.name);
    return names;
  };
  const std::string folder = dir.string() + "/";
  EXPECT_EQ(names(list_folder(folder, [](std::string_view name) { return same_name_ignoring_case(name, "P1.rsa"); })),
            (std::vector<std::string>{"P1.RSA", "P1.rsa", "p1.rsa"}));
  EXPECT_EQ(names(list_folder(folder, [](std::string_view) { return false; })), std::vector<std::string>{});
  EXPECT_EQ(names(list_folder(folder + "falta/", [](std::string_view) { return true; })), std::vector<std::string>{});
  // Only a-z and A-Z have another case.
  EXPECT_TRUE(same_name_ignoring_case("Año.rsa", "AñO.RSA"));
  EXPECT_FALSE(same_name_ignoring_case("año.rsa", "AÑO.RSA"));
  EXPECT_FALSE(same_name_ignoring_case("P1.rsa", "P1.rsa "));
}

TEST_F(PosixServices, FirstLineOfAFile) {
  const struct {
    std::string content;
    std::size_t max_chars;
    std::optional<std::string> line;
  } cases[] = {
      {"ABCDEFGHIJKL\n", 9, "ABCDEFGHI"},
      {"AB\r\nCD\n", 9, "AB"},
      {"AB", 9, "AB"},
      {"", 9, std::nullopt},
      {"\x1a"
       "AB\n",
       9, std::nullopt},
      {"A\x1a"
       "B\n",
       9, "A"},
      {"\n", 9, ""},
      {"ñoño ñoño ñoño\n", 9, "ñoño ñoño"},
  };
  for (const auto& c : cases) {
    write(dir / "info", c.content);
    auto file = open_for_reading((dir / "info").string());
    ASSERT_TRUE(file);
    EXPECT_EQ(read_first_line(*file, c.max_chars), c.line) << testing::PrintToString(c.content);
    close_file(*file);
  }
}

TEST_F(PosixServices, FirstLineReadingIsBoundedOnAHugeFile) {
  // Letters without a line end, and NUL bytes (a sparse file): neither is
  // read to its end.
  for (const char fill : {'z', '\0'}) {
    {
      std::ofstream out(dir / "huge");
      const std::string block(1 << 20, fill);
      for (int i = 0; i < 16; ++i) out << block;
    }
    auto file = open_for_reading((dir / "huge").string());
    ASSERT_TRUE(file);
    EXPECT_EQ(read_first_line(*file, 49), std::string(49, fill));
    EXPECT_LT(lseek(file->handle, 0, SEEK_CUR), 4096) << "read no more than the line needs";
    close_file(*file);
  }
}

}  // namespace
}  // namespace korvante
