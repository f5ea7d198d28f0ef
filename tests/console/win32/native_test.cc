// The command lines against Windows itself (Wine, in the cross build): the
// real CommandLineToArgvW, the C runtime of a child started with
// CreateProcessW, and cmd.exe running a batch file.
#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "console/win32/command_line.h"
#include "tests/support/file_content.h"
#include "tests/support/hostile_words.h"
#include "tests/support/run_to_end_win32.h"
#include "tests/support/trace_reader.h"
#include "text/utf16.h"

namespace korvante {
namespace {

using Words = std::vector<std::string>;
namespace fs = std::filesystem;

// Converts UTF-8 to the wide strings the Windows calls take, by way of UTF-16; wchar_t is 16 bits
// on Windows, so each code unit is copied across as it is.
std::wstring wide(std::string_view text) {
  const std::u16string utf16 = utf16_from_utf8(text);
  return std::wstring(utf16.begin(), utf16.end());
}

// The inverse of wide: a wide string from Windows, such as an argv entry or a module path, back to
// UTF-8 for comparing with the test's words.
std::string narrow(std::wstring_view text) { return utf8_from_utf16(std::u16string(text.begin(), text.end())); }

// Splits `line` with the system's own parser, which is the reference here. A null result becomes a
// one-word list that no expected list equals, so the failure shows in the comparison. The array is
// freed with LocalFree, as CommandLineToArgvW requires.
Words command_line_to_argv(const std::string& line) {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(wide(line).c_str(), &count);
  if (argv == nullptr) return {"CommandLineToArgvW failed"};
  Words words;
  for (int i = 0; i < count; ++i) words.push_back(narrow(argv[i]));
  LocalFree(argv);
  return words;
}

// Plans the launch of an ordinary program (false: not a batch file, so no interpreter is given)
// and returns only its command line. On a refusal it records a failure and returns an empty line.
std::string launch_line(const Words& words) {
  const WindowsLaunchPlan plan = plan_windows_launch({"C:\\suite\\ECHO.EXE", false}, "", words);
  EXPECT_TRUE(plan.launch) << plan.refusal;
  return plan.launch ? plan.launch->command_line : "";
}

TEST(CommandLineToArgvW, GivesHostileWordsBackExactly) {
  Words words = {"ECHO"};
  words.insert(words.end(), hostile_words.begin(), hostile_words.end());
  EXPECT_EQ(command_line_to_argv(launch_line(words)), words);
}

// Each word that every_word builds from space, tab, quote and backslash with the bound 5.
// Repeating the word and ending with "z" checks that each word stops exactly where the next one
// starts. The program path holds a space, so the first word must be quoted too.
TEST(CommandLineToArgvW, GivesEveryShortWordBackExactly) {
  for (const std::string& word : every_word("a \t\"\\", 5)) {
    const Words words = {"C:\\Program Files\\x\\ECHO", word, word, "z"};
    ASSERT_EQ(command_line_to_argv(launch_line(words)), words) << testing::PrintToString(word);
  }
}

// A folder of its own for each test, with argv_echo.exe's records.
class StartedProgram : public testing::Test {
 protected:
  // The folder is removed before it is made, so records left by an earlier run cannot add to this
  // test's trace. KORVANTE_TRACE names the file where argv_echo.exe appends its record.
  void SetUp() override {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / (std::string("korvante-") + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    trace_ = folder_ / "trace";
    // Something for "*" to match, were a runtime to expand wildcards.
    std::ofstream(folder_ / "present.txt") << "x";
    ASSERT_TRUE(SetEnvironmentVariableW(L"KORVANTE_TRACE", trace_.wstring().c_str()));
  }
  // The error_code overload keeps a file that is still held from throwing during teardown.
  void TearDown() override {
    SetEnvironmentVariableW(L"KORVANTE_TRACE", nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Starts the launch in the test's folder and waits for it; its exit code.
  DWORD run(const WindowsLaunch& launch) {
    testing_support::ProgramStart in_folder;
    const std::wstring folder = folder_.wstring();
    in_folder.folder = folder.c_str();
    const std::optional<DWORD> status =
        testing_support::run_to_end(wide(launch.application), wide(launch.command_line), in_folder);
    if (!status) {
      ADD_FAILURE() << "CreateProcessW: error " << GetLastError() << " for " << launch.command_line;
      // All ones (0xFFFFFFFF), so that any expected exit code of 0 fails as well.
      return ~DWORD{0};
    }
    return *status;
  }

  std::vector<TraceRecord> records() const { return testing_support::decode_trace(testing_support::slurp(trace_)); }

  // argv_echo.exe is looked for beside the running test executable. GetModuleFileNameW returns the
  // number of characters it copied, and the resize trims the buffer to that.
  static fs::path argv_echo() {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return fs::path(self).parent_path() / "argv_echo.exe";
  }

  fs::path folder_, trace_;
};

// The record's first word is "ECHO", the word planned, and not the path of argv_echo.exe that is
// started.
TEST_F(StartedProgram, ItsRuntimeGivesEveryWordBack) {
  Words words = {"ECHO"};
  words.insert(words.end(), hostile_words.begin(), hostile_words.end());
  const WindowsLaunchPlan plan = plan_windows_launch({narrow(argv_echo().wstring()), false}, "", words);
  ASSERT_TRUE(plan.launch) << plan.refusal;
  EXPECT_EQ(run(*plan.launch), 0u);
  EXPECT_EQ(records(), std::vector<TraceRecord>{words});
}

// FORWARD.BAT hands %* to argv_echo. Words holding a quote, %, CR or LF are left out, because they
// cannot pass through a batch file. If cmd.exe read "&" or "|" as its own, echo would run again
// and leave a second record, so exactly one record is required. That record starts with echo's
// quoted path, which is the word cmd.exe starts it with.
TEST_F(StartedProgram, ABatchFileHandsEveryPassableWordOnAndRunsNothingElse) {
  const std::string echo = narrow(argv_echo().wstring());
  const fs::path batch = folder_ / "FORWARD.BAT";
  std::ofstream(batch) << "@\"" << echo << "\" %*\r\n";
  Words words = {"FORWARD"};
  for (const std::string& word : hostile_words) {
    if (word.find_first_of("\"%\r\n") == std::string::npos) words.push_back(word);
  }
  // Were an "&" read as cmd.exe's, the echo would run a second time.
  words.push_back("x&" + echo + " injected");
  words.push_back("x|" + echo + " injected");

  // cmd.exe is taken from the system folder and passed as the interpreter for the batch plan
  // (true).
  std::wstring system(MAX_PATH, L'\0');
  system.resize(GetSystemDirectoryW(system.data(), static_cast<UINT>(system.size())));
  const WindowsLaunchPlan plan =
      plan_windows_launch({narrow(batch.wstring()), true}, narrow(system) + "\\cmd.exe", words);
  ASSERT_TRUE(plan.launch) << plan.refusal;
  EXPECT_EQ(run(*plan.launch), 0u) << plan.launch->command_line;
  const std::vector<TraceRecord> seen = records();
  ASSERT_EQ(seen.size(), 1u) << plan.launch->command_line;
  Words expected = words;
  expected[0] = echo;
  EXPECT_EQ(seen[0], expected) << plan.launch->command_line;
  EXPECT_FALSE(fs::exists(folder_ / "pwned"));
}

}  // namespace
}  // namespace korvante
