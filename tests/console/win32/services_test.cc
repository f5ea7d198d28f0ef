// The Win32 console services on Windows itself (Wine, in the cross build):
// processes, batch files, files, folders, and a program with its standard
// streams redirected.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "console/command.h"
#include "console/files.h"
#include "console/win32/ansi_text.h"
#include "console/win32/platform.h"
#include "launcher/name_rules.h"
#include "tests/support/command_result_printer.h"
#include "tests/support/file_content.h"
#include "tests/support/run_to_end_win32.h"
#include "tests/support/trace_reader.h"
#include "text/text.h"

namespace korvante {

namespace {

namespace fs = std::filesystem;
using platform::narrow;
using platform::wide;
using Records = std::vector<TraceRecord>;
using testing_support::slurp;

fs::path own_folder() {
  wchar_t self[MAX_PATH];
  return fs::path(std::wstring(self, GetModuleFileNameW(nullptr, self, MAX_PATH))).parent_path();
}

// Sets an environment variable for one test, and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
    if (const std::optional<std::string> old = platform::environment_value(name)) old_ = wide(*old);
    SetEnvironmentVariableW(name, value.c_str());
  }
  ~ScopedVariable() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_;
};

class Win32Services : public ::testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / (std::string("korvante-services-") + test->name());
    fs::remove_all(dir);
    fs::create_directories(programs());
    platform::start_commands(path_of(programs()) + "\\");
    trace = std::make_unique<ScopedVariable>(L"KORVANTE_TRACE", (dir / "trace").wstring());
  }
  void TearDown() override {
    trace.reset();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  fs::path programs() const { return dir / "programs"; }
  static std::string path_of(const fs::path& path) { return narrow(path.wstring()); }
  // A test program copied in as `name`.
  void install(const std::string& program, const fs::path& as) { fs::copy_file(own_folder() / program, as); }
  Records records() const { return testing_support::decode_trace(slurp(dir / "trace")); }

  fs::path dir;
  std::unique_ptr<ScopedVariable> trace;
};

TEST_F(Win32Services, WordsReachTheProgramUnchanged) {
  install("argv_echo.exe", programs() / "ECO.EXE");
  EXPECT_EQ(run_command(R"(  ECO  a;b  "q u"  C:\X\  %PATH%  !x!  ^  a&b  (x)  *  ñandú  )"), CommandResult{});
  EXPECT_EQ(records(),
            (Records{{"ECO", "a;b", "\"q", "u\"", "C:\\X\\", "%PATH%", "!x!", "^", "a&b", "(x)", "*", "ñandú"}}));
}

TEST_F(Win32Services, HowAProgramEnded) {
  const ScopedVariable extensions(L"PATHEXT", L".COM;.EXE;.BAT;.CMD");
  const std::string folder = path_of(programs()) + "\\";
  install("probe.exe", programs() / "PROBE.EXE");
  std::ofstream(programs() / "BASURA.EXE") << "\x01\x02 no es un programa";
  fs::create_directories(programs() / "CARPETA.EXE");
  const struct {
    std::string line;
    CommandResult result;
  } cases[] = {
      {"PROBE exit 7", {RunOutcome::ran, 7, ""}},
      {"PROBE exit 0xFFFFFFFF", {RunOutcome::ran, 0xFFFFFFFF, ""}},
      {"PROBE crash", {RunOutcome::crashed, 0xC0000005, ""}},
      {"PROBE exit 0xC0000135", {RunOutcome::cannot_start, 0, "falta una biblioteca (DLL) que pide"}},
      {"probe.exe exit 3", {RunOutcome::ran, 3, ""}},
      {"NADA_QUE_VER_AQUI", {RunOutcome::not_found, 0, ""}},
      {"BASURA", {RunOutcome::cannot_start, 0, "no es un ejecutable que el sistema reconozca"}},
      {"CARPETA", {RunOutcome::cannot_start, 0, folder + "CARPETA.EXE es una carpeta"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(run_command(c.line), c.result) << c.line;
}

// How many handles this process holds, found by their values: Wine keeps
// no count (GetProcessHandleCount says 0 there).
std::size_t live_handles() {
  std::size_t count = 0;
  DWORD flags = 0;
  for (std::uintptr_t value = 4; value < 0x10000; value += 4) {
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}

// A session runs hundreds of programs: none may leave a handle behind.
TEST_F(Win32Services, AProgramLeavesNoHandleOpen) {
  install("probe.exe", programs() / "PROBE.EXE");
  // The first run may open what stays open for good.
  ASSERT_EQ(run_command("PROBE exit 0"), CommandResult{});
  const std::size_t before = live_handles();
  for (int run = 0; run < 5; ++run) ASSERT_EQ(run_command("PROBE exit 3"), (CommandResult{RunOutcome::ran, 3, ""}));
  EXPECT_EQ(live_handles(), before);
}

// A program started from the menu gets the launcher's inheritable handles,
// as one started from cmd.exe does: the child writes through the value of
// one, the write end of a pipe whose read end is kept here.
TEST_F(Win32Services, AnInheritableHandleOfTheLaunchersReachesTheProgram) {
  install("probe.exe", programs() / "PROBE.EXE");
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, &inheritable, 0));
  ASSERT_TRUE(SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0));
  char value[32];
  std::snprintf(value, sizeof value, "%llx",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(write_end)));
  EXPECT_EQ(run_command(std::string("PROBE writes-to-handle ") + value), CommandResult{});
  // With its last write end closed, the pipe reads what was written, then ends.
  CloseHandle(write_end);
  char got[16] = {};
  DWORD read = 0;
  ReadFile(read_end, got, sizeof got, &read, nullptr);
  CloseHandle(read_end);
  EXPECT_EQ(std::string(got, read), "heredado");
}

TEST_F(Win32Services, ABatchFileGetsItsWordsThroughCmdAndNothingElseRuns) {
  const std::string echo = path_of(own_folder() / "argv_echo.exe");
  std::ofstream(programs() / "ORDEN.BAT") << "@\"" << echo << "\" %*\r\n";
  // A CALC where cmd.exe would look for one, were an "&" read as its own.
  install("argv_echo.exe", dir / "CALC.EXE");
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  EXPECT_EQ(run_command("ORDEN a&b (x) ;y ^z ñandú x&CALC x|CALC"), CommandResult{});
  fs::current_path(before);
  EXPECT_EQ(records(), (Records{{echo, "a&b", "(x)", ";y", "^z", "ñandú", "x&CALC", "x|CALC"}}));

  const struct {
    std::string line, reason;
  } refused[] = {
      {"ORDEN 100%", "el argumento 1 contiene «%» y no puede pasarse a un archivo de órdenes"},
      {"ORDEN a %CMDCMDLINE:~-1%&CALC", "el argumento 2 contiene «%» y no puede pasarse a un archivo de órdenes"},
      {"ORDEN \"&CALC", "el argumento 1 contiene «\"» y no puede pasarse a un archivo de órdenes"},
  };
  for (const auto& c : refused) EXPECT_EQ(run_command(c.line), (CommandResult{RunOutcome::cannot_start, 0, c.reason}));
  EXPECT_EQ(records().size(), 1u) << "nothing ran after the first";
}

TEST_F(Win32Services, ProgramsFolderThenPathAndNeverTheCurrentOrTheLaunchersFolder) {
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "cwd");
  install("argv_echo.exe", programs() / "QUIEN.EXE");
  install("argv_echo.exe", dir / "bin" / "QUIEN.EXE");
  install("argv_echo.exe", dir / "bin" / "SOLO.COM");
  install("argv_echo.exe", dir / "cwd" / "AQUI.EXE");
  const ScopedVariable path(L"PATH", (dir / "bin").wstring() + L";C:\\windows\\system32");
  const fs::path before = fs::current_path();
  fs::current_path(dir / "cwd");
  EXPECT_EQ(run_command("QUIEN suite"), CommandResult{});
  EXPECT_EQ(run_command("SOLO path"), CommandResult{});
  EXPECT_EQ(run_command("AQUI cwd").outcome, RunOutcome::not_found);
  EXPECT_EQ(run_command(".\\AQUI cwd"), CommandResult{}) << "a path is used as it stands";
  // This test's own folder holds probe.exe; only PATH could name it.
  EXPECT_EQ(run_command("probe exit 0").outcome, RunOutcome::not_found);
  fs::current_path(before);
  EXPECT_EQ(records(), (Records{{"QUIEN", "suite"}, {"SOLO", "path"}, {".\\AQUI", "cwd"}}));
}

TEST_F(Win32Services, TheSuiteFolderIsAFolderOrWhyNot) {
  std::ofstream(dir / "archivo") << "x";
  for (const FolderUse use : {FolderUse::look_up, FolderUse::list}) {
    EXPECT_EQ(folder_refusal(path_of(dir), use), std::nullopt);
    EXPECT_EQ(folder_refusal(path_of(dir / "no-existe"), use), "no existe");
    EXPECT_EQ(folder_refusal(path_of(dir / "no" / "existe"), use), "no existe");
    EXPECT_EQ(folder_refusal(path_of(dir / "archivo"), use), "no es una carpeta");
  }
}

TEST_F(Win32Services, WhatLiesAtAPath) {
  const std::string d = path_of(dir) + "\\";
  std::ofstream(dir / "f.ddf") << "x";
  std::ofstream(dir / "cerrado.ddf") << "x";
  fs::create_directories(dir / "carpeta.ddf");
  // Held open by another, sharing nothing: it cannot be read now.
  const HANDLE held = CreateFileW((dir / "cerrado.ddf").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const struct {
    std::string path;
    PathKind kind;
  } cases[] = {
      {d + "no.ddf", PathKind::nothing},
      {d + "f.ddf", PathKind::readable_file},
      {d + "F.DDF", PathKind::readable_file},
      {d + "carpeta.ddf", PathKind::folder},
      {d + "cerrado.ddf", PathKind::unreadable},
      // Devices, in any folder and with any extension: never opened.
      {d + "CON.ddf", PathKind::not_a_file},
      {d + "nul", PathKind::not_a_file},
      {d + "COM1.ddf", PathKind::not_a_file},
      {"\\\\.\\NUL", PathKind::not_a_file},
      {d + "no\\x.ddf", PathKind::nothing},
  };
  for (const auto& c : cases) EXPECT_EQ(examine_path(c.path), c.kind) << c.path;
  CloseHandle(held);
  for (const std::string& device : {d + "CON.ddf", d + "NUL", d + "carpeta.ddf", d + "no.ddf"}) {
    EXPECT_FALSE(open_for_reading(device)) << device;
  }
  // The launcher's files must not reach the programs it starts.
  std::optional<TextFile> file = open_for_reading(d + "f.ddf");
  ASSERT_TRUE(file);
  DWORD flags = 0;
  ASSERT_TRUE(GetHandleInformation(LongToHandle(file->handle), &flags));
  EXPECT_EQ(flags & HANDLE_FLAG_INHERIT, 0u);
  close_file(*file);
}

// Sets the last-write time of `path` to `ticks` of a FILETIME.
void set_last_write(const fs::path& path, std::uint64_t ticks) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
  CloseHandle(file);
}

// The listed stamp of the entry `name` of `folder`, or nothing when it is not listed.
std::optional<FileStamp> listed(const fs::path& folder, const std::string& name) {
  for (const FolderEntry& entry : list_folder(narrow(folder.wstring()) + "\\", [](std::string_view) { return true; })) {
    if (entry.name == name) return entry.stamp;
  }
  return std::nullopt;
}

// What the file itself tells of its identity, size and last write.
FileStamp stamp_from_the_file(const fs::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info) != 0;
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!known) return {};
  const auto joined = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
  return {true, info.dwVolumeSerialNumber, joined(info.nFileIndexHigh, info.nFileIndexLow),
          joined(info.nFileSizeHigh, info.nFileSizeLow),
          static_cast<SystemTime>(joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime) -
                                  116'444'736'000'000'000) *
              100};
}

// A folder's listing gives each file's identity, size and last write as
// the file itself does, without opening it.
TEST_F(Win32Services, AListedFilesStampIsItsIdentitySizeAndLastWrite) {
  const fs::path file = dir / "R.rsa";
  std::ofstream(file, std::ios::binary) << "abc";
  // 2020-09-13 12:26:40.1234567 UTC.
  set_last_write(file, 132'444'736'001'234'567);
  const std::optional<FileStamp> stamp = listed(dir, "R.rsa");
  ASSERT_TRUE(stamp);
  EXPECT_TRUE(stamp->file);
  EXPECT_EQ(stamp->size, 3u);
  EXPECT_EQ(stamp->modified, 1'600'000'000'123'456'700);
  EXPECT_EQ(*stamp, stamp_from_the_file(file));
  EXPECT_EQ(listed(dir, "R.rsa"), stamp) << "unchanged, the same";

  std::ofstream(file, std::ios::binary) << "abc";
  set_last_write(file, 132'444'736'001'234'568);
  EXPECT_NE(listed(dir, "R.rsa"), stamp) << "the same bytes, written again";
  std::ofstream(dir / "otro", std::ios::binary) << "xyz";
  set_last_write(dir / "otro", 132'444'736'001'234'567);
  fs::remove(file);
  fs::rename(dir / "otro", file);
  EXPECT_NE(listed(dir, "R.rsa")->index, stamp->index) << "another file put in its place";
  EXPECT_EQ(listed(dir, "R.rsa"), stamp_from_the_file(file));

  // Held open by another, sharing nothing: its stamp all the same.
  const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(listed(dir, "R.rsa").value_or(FileStamp{}).file);
  CloseHandle(held);

  // A folder is listed, with no file's stamp.
  fs::create_directories(dir / "carpeta");
  ASSERT_TRUE(listed(dir, "carpeta"));
  EXPECT_FALSE(listed(dir, "carpeta")->file);
}

TEST_F(Win32Services, FirstLineOfAFile) {
  const struct {
    std::string content;
    std::size_t max_chars;
    std::optional<std::string> line;
  } cases[] = {
      {"ABCDEFGHIJKL\r\n", 9, "ABCDEFGHI"},
      {"AB\r\nCD\r\n", 9, "AB"},
      {"AB", 9, "AB"},
      {"", 9, std::nullopt},
      {"\x1a"
       "AB\r\n",
       9, std::nullopt},
      {"A\x1a"
       "B\r\n",
       9, "A"},
      {"\r\n", 9, ""},
      {"ñoño ñoño ñoño\r\n", 9, "ñoño ñoño"},
      // Written by an older program in the ANSI code page, or by an editor
      // that marks UTF-8 with a byte order mark.
      {"Energ\xed"
       "a\r\n",
       49, "Energía"},
      {"\xef\xbb\xbf"
       "Energía\r\n",
       49, "Energía"},
      {"\xef\xbb\xbf"
       "Energ\xed"
       "a\r\n",
       49, "Energía"},
      {"\xd1"
       "and\xfa\r\n",
       3, "Ñan"},
  };
  for (const auto& c : cases) {
    std::ofstream(dir / "info", std::ios::binary) << c.content;
    std::optional<TextFile> file = open_for_reading(path_of(dir / "info"));
    ASSERT_TRUE(file);
    EXPECT_EQ(read_first_line(*file, c.max_chars), c.line) << testing::PrintToString(c.content);
    close_file(*file);
  }
  std::ofstream(dir / "huge", std::ios::binary) << std::string(1 << 22, 'z');
  std::optional<TextFile> file = open_for_reading(path_of(dir / "huge"));
  ASSERT_TRUE(file);
  EXPECT_EQ(read_first_line(*file, 49), std::string(49, 'z'));
  LARGE_INTEGER at{};
  ASSERT_TRUE(SetFilePointerEx(LongToHandle(file->handle), LARGE_INTEGER{}, &at, FILE_CURRENT));
  EXPECT_LT(at.QuadPart, 4096) << "read no more than the line needs";
  close_file(*file);
}

// The system's ANSI code page, as scripts/wine-run sets the locale: 1252.
TEST_F(Win32Services, TheAnsiCodePageReadsTextAndJudgesNames) {
  ASSERT_EQ(GetACP(), 1252u) << "the locale scripts/wine-run sets is one of code page 1252";
  EXPECT_EQ(utf8_from_outside("Energ\xed"
                              "a \x80",
                              platform::ansi_code_page()),
            "Energía €");
  EXPECT_EQ(utf8_from_outside("Energía", platform::ansi_code_page()), "Energía");
  for (const std::string name : {"Energía", "ñandú", "Œuvre€"}) EXPECT_TRUE(platform::has_ansi_form(name)) << name;
  for (const std::string name : {"Ωmega", "Erdoğan", "a😀"}) EXPECT_FALSE(platform::has_ansi_form(name)) << name;
  // A byte 1252 leaves undefined gives no name a program could be given,
  // whatever the system makes of it.
  const NameRules rules{NameRules::System::windows, platform::has_ansi_form};
  for (const char* bytes : {"Energ\x81", "\x8d", "\x8f", "\x90", "\x9d"}) {
    EXPECT_TRUE(name_fault(utf8_from_outside(bytes, platform::ansi_code_page()), rules)) << bytes;
  }
}

// One listing: the entries the caller wants, in byte order of their
// names, as they lie on the disk; nothing of a folder that is not there.
TEST_F(Win32Services, AFolderIsListedKeepingWhatIsWantedAsItLies) {
  for (const std::string name : {"aeinfo.TMP", "EST.rse", "OTRO.RSE", "est.rse.bak"}) {
    std::ofstream(dir / name) << "x";
  }
  const std::string d = path_of(dir) + "\\";
  const auto names = [](const std::vector<FolderEntry>& entries) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) names.push_back(entry.name);
    return names;
  };
  EXPECT_EQ(names(list_folder(d, [](std::string_view name) { return ends_with_ignoring_case(name, ".rse"); })),
            (std::vector<std::string>{"EST.rse", "OTRO.RSE"}));
  EXPECT_EQ(names(list_folder(d, [](std::string_view name) { return same_name_ignoring_case(name, "AEINFO.TMP"); })),
            std::vector<std::string>{"aeinfo.TMP"});
  EXPECT_EQ(names(list_folder(d + "falta\\", [](std::string_view) { return true; })), std::vector<std::string>{});
  // A file's short 8.3 name, which Windows also opens it by, is not its name.
  std::ofstream(dir / "estudio largo de prueba.rsa") << "x";
  const std::wstring long_path = (dir / "estudio largo de prueba.rsa").wstring();
  std::wstring short_path(MAX_PATH, L'\0');
  short_path.resize(GetShortPathNameW(long_path.c_str(), short_path.data(), MAX_PATH));
  const std::string short_name = narrow(fs::path(short_path).filename().wstring());
  ASSERT_FALSE(same_name_ignoring_case(short_name, "estudio largo de prueba.rsa")) << "a short name: " << short_name;
  EXPECT_EQ(names(list_folder(d, [&](std::string_view name) { return same_name_ignoring_case(name, short_name); })),
            std::vector<std::string>{});
  // A folder of many entries takes more than one call to list.
  fs::create_directories(dir / "muchos");
  for (int i = 0; i < 1000; ++i) std::ofstream(dir / "muchos" / ("archivo-largo-" + std::to_string(i) + ".rse")) << "";
  EXPECT_EQ(list_folder(d + "muchos\\", [](std::string_view) { return true; }).size(), 1000u);
  // Windows' own case rule: accented letters have another case too, and a
  // name is never a pattern.
  EXPECT_TRUE(same_name_ignoring_case("Ñandú.rsa", "ñANDÚ.RSA"));
  EXPECT_TRUE(same_name_ignoring_case("AEINFO.TMP", "aeinfo.tmp"));
  EXPECT_FALSE(same_name_ignoring_case("aeinfo.tmp", "*.tmp"));
  EXPECT_FALSE(same_name_ignoring_case("aeinfo.tmp", "aeinfo.tmp "));
}

// Runs probe.exe in `mode` with its standard streams on files of the test
// folder, standard input holding `input`; its exit code.
DWORD run_redirected(const fs::path& dir, const std::string& mode, const std::string& input) {
  std::ofstream(dir / "in", std::ios::binary) << input;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const auto open = [&](const char* name, DWORD access, DWORD disposition) {
    return CreateFileW((dir / name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition, 0,
                       nullptr);
  };
  testing_support::ProgramStart redirected;
  redirected.startup.dwFlags = STARTF_USESTDHANDLES;
  redirected.startup.hStdInput = open("in", GENERIC_READ, OPEN_EXISTING);
  redirected.startup.hStdOutput = open("out", GENERIC_WRITE, CREATE_ALWAYS);
  redirected.startup.hStdError = open("err", GENERIC_WRITE, CREATE_ALWAYS);
  redirected.inherit_handles = true;
  redirected.flags = DETACHED_PROCESS;  // no console of its own either: only the files
  const std::optional<DWORD> code =
      testing_support::run_to_end((own_folder() / "probe.exe").wstring(), L"probe " + wide(mode), redirected);
  const STARTUPINFOW& files = redirected.startup;
  for (HANDLE h : {files.hStdInput, files.hStdOutput, files.hStdError}) CloseHandle(h);
  return code.value_or(~DWORD{0});
}

TEST_F(Win32Services, WithoutAConsoleTheTextGoesToTheFilesInUtf8WithCrLf) {
  ASSERT_EQ(run_redirected(dir, "services", "línea uno\r\nresto\r\n"), 3u);
  // Nothing of the screen's: clearing and moving the cursor did nothing.
  EXPECT_EQ(slurp(dir / "out"), "ñandú\r\n┌─┐\r\nleído «línea uno»\r\nresto «resto\\r\\n»\r\n");
  EXPECT_EQ(slurp(dir / "err"), "aviso\r\n");
}

TEST_F(Win32Services, RedirectedInputInTheAnsiCodePageOrWithAByteOrderMark) {
  ASSERT_EQ(run_redirected(dir, "services",
                           "\xef\xbb\xbf"
                           "Energ\xed"
                           "a\r\nresto\r\n"),
            3u);
  EXPECT_EQ(slurp(dir / "out"), "ñandú\r\n┌─┐\r\nleído «Energía»\r\nresto «resto\\r\\n»\r\n");
  ASSERT_EQ(run_redirected(dir, "services",
                           "\xef\xbb\xbf"
                           "línea\r\n"),
            3u);
  EXPECT_EQ(slurp(dir / "out"), "ñandú\r\n┌─┐\r\nleído «línea»\r\nresto «»\r\n");
}

TEST_F(Win32Services, RedirectedInputEndsAtItsEndOrAtControlZ) {
  ASSERT_EQ(run_redirected(dir, "services", "sin fin"), 3u);
  EXPECT_EQ(slurp(dir / "out"), "ñandú\r\n┌─┐\r\nleído «sin fin»\r\nresto «»\r\n");
  ASSERT_EQ(run_redirected(dir, "services",
                           "ab\x1a"
                           "cd\r\n"),
            3u);
  // The line stops at 0x1A; the bytes after it were never taken from the file.
  EXPECT_EQ(slurp(dir / "out"), "ñandú\r\n┌─┐\r\nleído «ab»\r\nresto «cd\\r\\n»\r\n");
  ASSERT_EQ(run_redirected(dir, "services", ""), 3u);
  EXPECT_EQ(slurp(dir / "out"), "ñandú\r\n┌─┐\r\nresto «»\r\n");
}

}  // namespace
}  // namespace korvante
