// A program for the tests of the Win32 services to start: it ends as it is
// told, crashes, takes or sends the interrupt keys, says a line and writes
// nothing, leaves an information file of the bytes it is given (or renames
// the study in it), writes its files in upper case, uses the console
// services with whatever standard streams it was given, grows the console
// as a maximized window does (or its buffer alone, as Windows 10 does),
// names the console window or sets its colours, or acts as one of the suite's older programs, which know only
// the ANSI code page; or writes through a handle it may have inherited.
// Its mode is its first argument, or, started by the launcher (whose first
// argument is the launch tag), the value of KORVANTE_PROBE.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/command.h"
#include "console/input.h"
#include "console/output.h"
#include "console/screen.h"
#include "console/services.h"
#include "console/win32/exit_code.h"
#include "console/win32/platform.h"
#include "stand_in/outputs.h"
#include "stand_in/program_word.h"
#include "stand_in/trace.h"
#include "text/text.h"

namespace {

using namespace korvante;

volatile LONG interrupted = 0;

// What Windows does to a program that takes no care of the interrupt keys
// (Wine's own default ends it with status 0 instead).
BOOL WINAPI end_as_windows_does(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(status_control_c_exit);
  return FALSE;
}

BOOL WINAPI keep_going(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  InterlockedExchange(&interrupted, 1);
  return TRUE;
}

LONG WINAPI no_debugger(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

// The rest of standard input, as a program after the launcher reads it,
// with its line ends written out as \r and \n.
std::string rest_of_input() {
  std::string rest;
  char chunk[256];
  DWORD got = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), chunk, sizeof chunk, &got, nullptr) && got > 0) {
    for (DWORD i = 0; i < got; ++i) {
      rest += chunk[i] == '\r' ? std::string("\\r") : chunk[i] == '\n' ? std::string("\\n") : std::string(1, chunk[i]);
    }
  }
  return rest;
}

// `text` with each \xNN written as the byte it names, so that a mode's
// argument can hold any byte, a NUL and a CR included.
std::string unescaped(const std::string& text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 2, "\\x") == 0 && at + 4 <= text.size()) {
      bytes += static_cast<char>(std::strtoul(text.substr(at + 2, 2).c_str(), nullptr, 16));
      at += 3;
    } else {
      bytes += text[at];
    }
  }
  return bytes;
}

// Writes `content` as the whole of the file at `path`.
bool write_file(const std::string& path, const std::string& content) {
  const HANDLE file = CreateFileW(platform::wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = platform::write_all(file, content.data(), content.size());
  return CloseHandle(file) != 0 && written;
}

// Starts this program again, in the same console, without waiting for it.
void start_again(const std::wstring& arguments) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring line = L"probe " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Its mode is the one given here, whatever the launcher's programs get.
  SetEnvironmentVariableW(L"KORVANTE_PROBE", nullptr);
  if (CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

// Writes `content` to the file at the ANSI path `path`, as an ANSI program does.
void write_ansi_file(const std::string& path, const std::string& content) {
  const HANDLE file =
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
}

// `text` in the ANSI code page.
std::string in_ansi(const std::string& text) {
  const std::wstring wide = platform::wide(text);
  std::string bytes(wide.size() * 2, '\0');
  bytes.resize(
      static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), bytes.data(),
                                                   static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

// One of the suite's older programs: its arguments are the C runtime's
// argv, in the ANSI code page, and so are the names of the files it opens.
// It records those words in the trace as it read them; as AEDAT it writes
// `study` in the ANSI code page, with CR LF, as the information file's first
// line; as another program, the files the stand-in would write.
int run_as_ansi_program(int argc, char** argv, const std::string& study) {
  std::vector<std::string> words(argv, argv + argc);
  if (words.size() < 4) return 2;
  words[0] = windows_program_word(words[0]);
  if (const std::optional<std::string> trace = platform::environment_value(L"KORVANTE_TRACE");
      trace && !trace->empty()) {
    const HANDLE file =
        CreateFileW(platform::wide(*trace).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      const std::string record = encode_trace_record(words);
      DWORD written = 0;
      WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
      CloseHandle(file);
    }
  }
  if (words[0] == "AEDAT") {
    write_ansi_file(words[2] + words[3], in_ansi(study) + "\r\n");
  } else if (const stand_in::Program* program = stand_in::program_of(words[0])) {
    for (const std::string& path : stand_in::output_paths(*program, words)) write_ansi_file(path, "ANSI\r\n");
  }
  return 0;
}

// The console services with whatever standard streams it was given:
// UTF-8 out, a line in, the rest of the input, a line on standard error;
// it ends the program itself, with status 3.
int use_services(const std::string&) {
  clear_screen();
  move_cursor(1, 1);
  print("ñandú\n┌─┐\n");
  std::string line;
  if (read_line(line, 19) != LineRead::ended) print("leído «" + line + "»\n");
  print("resto «" + rest_of_input() + "»\n");
  print_error("aviso\n");
  exit_program(3);
}

int wait_for_interrupt(const std::string&) {
  SetConsoleCtrlHandler(end_as_windows_does, TRUE);
  print("esperando\n");
  // Out now: it waits without reading a line, which would write it out.
  flush_output();
  Sleep(30000);
  return 9;
}

int send_interrupt(const std::string&) {
  SetConsoleCtrlHandler(end_as_windows_does, TRUE);
  print("enviando\n");
  flush_output();
  GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  Sleep(30000);
  return 9;
}

// Takes the interrupt and goes on to read a line; sends it first itself
// when the argument is "send". It ends the program itself, with status 0.
int catch_interrupt(const std::string& argument) {
  SetConsoleCtrlHandler(keep_going, TRUE);
  print("listo\n");
  if (argument == "send") GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  std::string line;
  const LineRead read = read_line(line, 50);
  if (interrupted) print("atrapado\n");
  if (read != LineRead::ended) print("leido " + line + "\n");
  exit_program(0);
}

// A program that fails on its own: it says so and writes nothing.
int say(const std::string& argument) {
  print(argument + "\n");
  return 1;
}

// In AEDAT's place (tag, data folder, file name, ...): the information
// file holds exactly the bytes given.
int leave_information_file(const std::string& argument) {
  const std::vector<std::string> words = platform::command_line_words();
  if (words.size() < 4 || !write_file(words[2] + words[3], unescaped(argument))) return 3;
  return 0;
}

// In an analysis program's place (tag, data folder, ...): renames the
// study, leaving the name given in the information file, and writes
// nothing else.
int rename_study(const std::string& argument) {
  const std::vector<std::string> words = platform::command_line_words();
  if (words.size() < 3 || !write_file(words[2] + "aeinfo.tmp", argument + "\r\n")) return 3;
  return 0;
}

// One of the suite's older programs, which names its files in upper case:
// as AEDAT it leaves `argument` as the study name in AEINFO.TMP; as
// another program, the files the stand-in would write, each name in upper
// case (P1.RSA for P1.rsa). On Windows a file already there in another
// case is the one written, and keeps its name.
int write_in_upper_case(const std::string& argument) {
  std::vector<std::string> words = platform::command_line_words();
  if (words.size() < 4) return 3;
  words[0] = windows_program_word(words[0]);
  const auto in_upper_case = [](const std::string& path) {
    const std::size_t name = path.find_last_of('\\') + 1;
    std::string upper = path;
    upper_case_in_place(upper);
    return path.substr(0, name) + upper.substr(name);
  };
  if (words[0] == "AEDAT") return write_file(in_upper_case(words[2] + words[3]), argument + "\r\n") ? 0 : 3;
  const stand_in::Program* program = stand_in::program_of(words[0]);
  if (program == nullptr) return 3;
  for (const std::string& path : stand_in::output_paths(*program, words)) {
    if (!write_file(in_upper_case(path), "MAYUSCULAS\r\n")) return 3;
  }
  return 0;
}

// Leaves the console's input with no line editing, no echo, no Ctrl-C.
int leave_console_raw(const std::string&) {
  SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), 0);
  print("crudo\n");
  return 0;
}

// Sends the interrupt keys to the console a while after it has ended.
int interrupt_later(const std::string&) {
  start_again(L"interrupt-after");
  return 0;
}

int interrupt_after(const std::string&) {
  SetConsoleCtrlHandler(keep_going, TRUE);
  Sleep(1500);
  GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  Sleep(500);
  return 0;
}

// Makes the console's buffer and window COLUMNSxROWS, as Windows does
// when the user maximizes the window: Wine's console never follows a
// resized pseudo-terminal by itself. It ends at the next Enter, so that
// the terminal can be made as large before the launcher draws again.
int grow_screen(const std::string& argument) {
  const SHORT columns = static_cast<SHORT>(std::strtol(argument.c_str(), nullptr, 10));
  const SHORT rows = static_cast<SHORT>(std::strtol(argument.substr(argument.find('x') + 1).c_str(), nullptr, 10));
  const HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);
  const SMALL_RECT window{0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
  if (!SetConsoleScreenBufferSize(screen, COORD{columns, rows})) return 3;
  SetConsoleWindowInfo(screen, TRUE, &window);
  print("pantalla " + argument + "\n");
  std::string line;
  read_line(line, 19);
  return 0;
}

// Grows the console's buffer to 9001 rows, Windows 10's default, keeping
// its window, and writes more lines than the window shows, so that the
// window stands scrolled down the buffer; then runs the program given, as
// cmd.exe runs one.
int run_in_tall_buffer(const std::string& argument) {
  const HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info) || !SetConsoleScreenBufferSize(screen, COORD{info.dwSize.X, 9001})) {
    return 3;
  }
  for (int line = 1; line <= 100; ++line) print("relleno " + std::to_string(line) + "\n");
  return static_cast<int>(run_command(argument).status);
}

// Names the console window "Antes", then runs the program given as a
// program of its own, as cmd.exe runs one: the title is what that program
// finds, and the interrupt keys are its while it runs, so that this one
// outlives it (a cmd.exe that the keys end first would take the console,
// and the program's last words, with it).
int run_titled(const std::string& argument) {
  SetConsoleTitleW(L"Antes");
  return static_cast<int>(run_command(argument).status);
}

// Names the console window `argument`, as a program may name it after
// itself, and says so.
int names_window(const std::string& argument) {
  SetConsoleTitleW(platform::wide(argument).c_str());
  print("ventana: " + argument + "\n");
  return 0;
}

// Sets the console's colours to yellow on blue (0x1E), as a user's own
// may be, then runs the program given as runs-titled does.
int run_coloured(const std::string& argument) {
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE),
                          FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY | BACKGROUND_BLUE);
  return static_cast<int>(run_command(argument).status);
}

struct Mode {
  std::string_view name;
  int (*run)(const std::string& argument);
};

constexpr Mode modes[] = {
    {"services", use_services},
    {"waits-for-interrupt", wait_for_interrupt},
    {"sends-interrupt", send_interrupt},
    {"catches-interrupt", catch_interrupt},
    {"says", say},
    {"leaves-info", leave_information_file},
    {"renames-study", rename_study},
    {"writes-in-upper-case", write_in_upper_case},
    {"grows-screen", grow_screen},
    {"runs-titled", run_titled},
    {"runs-coloured", run_coloured},
    {"names-window", names_window},
    {"runs-in-tall-buffer", run_in_tall_buffer},
    {"leaves-console-raw", leave_console_raw},
    {"interrupt-later", interrupt_later},
    {"interrupt-after", interrupt_after},
};

int run(const std::string& mode, const std::string& argument) {
  if (mode == "exit") ExitProcess(static_cast<UINT>(std::strtoul(argument.c_str(), nullptr, 0)));
  if (mode == "crash") {
    SetUnhandledExceptionFilter(no_debugger);
    *static_cast<volatile int*>(nullptr) = 1;
  }
  // Writes a word through the handle whose value (hexadecimal) it is
  // given: one its starter holds, which reaches it only when inherited.
  if (mode == "writes-to-handle") {
    const auto value = static_cast<std::uintptr_t>(std::strtoull(argument.c_str(), nullptr, 16));
    DWORD written = 0;
    const bool wrote = WriteFile(reinterpret_cast<HANDLE>(value), "heredado", 8, &written, nullptr) && written == 8;
    ExitProcess(wrote ? 0 : 1);
  }
  start_services("");
  for (const Mode& known : modes) {
    if (mode == known.name) return known.run(argument);
  }
  print("probe: modo desconocido «" + mode + "»\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  std::string argument = argc > 2 ? argv[2] : "";
  if (const std::optional<std::string> given = platform::environment_value(L"KORVANTE_PROBE");
      given && !given->empty()) {
    const std::size_t blank = given->find(' ');
    mode = given->substr(0, blank);
    argument = blank == std::string::npos ? "" : given->substr(blank + 1);
  }
  if (mode == "ansi") return run_as_ansi_program(argc, argv, argument);
  exit_program(run(mode, argument));
}
