#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "console/win32/exit_code.h"
#include "console/win32/interrupt.h"
#include "console/win32/platform.h"
#include "text/utf16.h"

namespace korvante {

namespace {

// The console's modes at start-up, put back after every program, as the
// terminal's settings are on POSIX: a program that leaves echo or line
// input off must not leave the next prompt unusable.
std::optional<DWORD> input_mode, output_mode;

// The console window's title when the launcher started, put back when it
// ends, and its own, which it shows while it runs; both set once, before
// the interrupt keys' routine can read them.
std::optional<std::wstring> title_at_start, own_title;

std::atomic<bool> program_running{false};
std::atomic<ULONGLONG> program_ended_at{0};

static_assert(static_cast<DWORD>(ConsoleEvent::ctrl_c) == CTRL_C_EVENT);
static_assert(static_cast<DWORD>(ConsoleEvent::ctrl_break) == CTRL_BREAK_EVENT);
static_assert(static_cast<DWORD>(ConsoleEvent::close) == CTRL_CLOSE_EVENT);
static_assert(static_cast<DWORD>(ConsoleEvent::logoff) == CTRL_LOGOFF_EVENT);
static_assert(static_cast<DWORD>(ConsoleEvent::shutdown) == CTRL_SHUTDOWN_EVENT);

// While a program runs the interrupt keys are its own: it may catch them
// to confirm or to save its work, and the launcher waits for its end. At
// the launcher's own prompts they end it at once, with the code Windows
// gives a program the keys end. A handler routine, and never the ignoring
// of Ctrl-C (SetConsoleCtrlHandler(NULL, TRUE)), which programs inherit.
BOOL WINAPI on_console_event(DWORD event) {
  switch (answer_console_event(event, program_running.load(), GetTickCount64() - program_ended_at.load())) {
    case InterruptAnswer::not_ours: return FALSE;
    case InterruptAnswer::programs: return TRUE;
    case InterruptAnswer::end_session: break;
  }
  platform::end_by_interrupt();
}

std::optional<DWORD> mode_of(HANDLE handle) {
  DWORD mode = 0;
  if (handle == nullptr || !GetConsoleMode(handle, &mode)) return std::nullopt;
  return mode;
}

// After each program, what it changed is put back, and only that: each
// setting is a round trip to the console, and under Wine a title set is
// also a sequence written to the terminal, which reading costs less.
void put_mode_back(DWORD which, std::optional<DWORD> mode) {
  if (!mode) return;
  const HANDLE handle = platform::standard_handle(which);
  if (mode_of(handle) != mode) SetConsoleMode(handle, *mode);
}

void put_title_back(const std::wstring& title) {
  // Room for one unit more than the title: a longer one reads as different.
  std::wstring now(title.size() + 2, L'\0');
  const DWORD length = GetConsoleTitleW(now.data(), static_cast<DWORD>(now.size()));
  now.resize(std::min<std::size_t>(length, now.size() - 1));
  if (now != title) SetConsoleTitleW(title.c_str());
}

}  // namespace

std::wstring platform::wide(std::string_view text) {
  const std::u16string utf16 = utf16_from_utf8(text);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string platform::narrow(std::wstring_view text) {
  return utf8_from_utf16(std::u16string(text.begin(), text.end()));
}

std::vector<std::string> platform::command_line_words() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> words;
  for (int i = 0; argv != nullptr && i < count; ++i) words.push_back(narrow(argv[i]));
  if (argv != nullptr) LocalFree(argv);
  return words;
}

std::optional<std::string> platform::environment_value(const wchar_t* name) {
  SetLastError(ERROR_SUCCESS);
  const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
  if (length == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(length, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), length));
  return narrow(value);
}

HANDLE platform::standard_handle(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

bool platform::is_console(HANDLE handle) { return mode_of(handle).has_value(); }

void platform::start_console() {
  input_mode = mode_of(standard_handle(STD_INPUT_HANDLE));
  output_mode = mode_of(standard_handle(STD_OUTPUT_HANDLE));
  // Started with Ctrl-C ignored, the launcher would hand that on to every
  // program: they start with the keys' default action, as on POSIX. The
  // ignoring is an attribute that child processes inherit, and calling
  // SetConsoleCtrlHandler with NULL and FALSE restores the normal handling
  // (Microsoft's "CTRL+C and CTRL+BREAK Signals" and "SetConsoleCtrlHandler
  // function"), which the tests under Wine cannot show.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

// GetConsoleTitleW tells an empty title from none by the last error. The
// buffer takes the longest title a console has (64 KB with its end).
void platform::name_console_window(std::string_view title) {
  constexpr std::size_t longest_title_units = 32 * 1024;
  std::wstring before(longest_title_units, L'\0');
  SetLastError(ERROR_SUCCESS);
  const DWORD length = GetConsoleTitleW(before.data(), static_cast<DWORD>(before.size()));
  if (length == 0 && GetLastError() != ERROR_SUCCESS) return;
  before.resize(std::min<std::size_t>(length, before.size() - 1));
  title_at_start = before;
  own_title = wide(title);
  SetConsoleTitleW(own_title->c_str());
}

void platform::put_console_title_back() {
  if (title_at_start) SetConsoleTitleW(title_at_start->c_str());
}

void platform::program_starts() { program_running.store(true); }

void platform::program_ended() {
  program_ended_at.store(GetTickCount64());
  program_running.store(false);
  // The screen's first: Wine's console takes a screen mode set after the
  // input's as a change of the echo too, and the typing would not show.
  put_mode_back(STD_OUTPUT_HANDLE, output_mode);
  put_mode_back(STD_INPUT_HANDLE, input_mode);
  // A program may have named the window after itself.
  if (own_title) put_title_back(*own_title);
}

// At once, from whichever thread heard the keys: ExitProcess would first
// wind down the process's other threads, the console's own among them, and
// under Wine the last of those to end gives the process its exit status (0)
// in place of the code asked for. Nothing is left to write out: output
// goes out before every program starts and before every line is read.
void platform::end_by_interrupt() {
  put_console_title_back();
  TerminateProcess(GetCurrentProcess(), status_control_c_exit);
  ExitProcess(status_control_c_exit);
}

}  // namespace korvante
