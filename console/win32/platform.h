// Start-up of the Win32 side of the console services, one call per
// service, and what the services share: the conversions at the system's
// boundary and the console's state.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/win32/ansi_text.h"

namespace korvante::platform {

// UTF-8 inside, UTF-16 for the system: text/utf16.h does the work.
std::wstring wide(std::string_view text);
std::string narrow(std::wstring_view text);

// The system's ANSI code page (GetACP), in which the suite's programs read
// their arguments and write their files.
const AnsiCodePage& ansi_code_page();

// Whether every character of the UTF-8 `text` has a form in the ANSI code
// page: the check the name rules make on Windows.
bool has_ansi_form(std::string_view text);

// What the services turn each line of bytes from outside into, a line of
// redirected standard input or the information file's: UTF-8 as it is,
// else read in the ANSI code page (outside_text_lines).
std::function<std::string(std::string_view bytes, bool cut_short)> outside_text();

// The words of this program's command line as Windows programs split it
// (CommandLineToArgvW), its own name first, in UTF-8.
std::vector<std::string> command_line_words();

// The value of an environment variable; nothing when it is unset.
std::optional<std::string> environment_value(const wchar_t* name);

// The sharing every file is opened with: while it is open, others may
// still read, write, rename or remove it, so that a file held open here
// never keeps a program from its work.
inline constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A standard handle that is usable: neither absent nor invalid.
HANDLE standard_handle(DWORD which);

// Whether `handle` is a console (a screen buffer or the console's input):
// only a console takes WriteConsoleW and ReadConsoleW. A character device
// that is not the console (NUL, a serial port) is not one.
bool is_console(HANDLE handle);

void start_console();
void start_screen();
void start_output();
void start_input();
void start_commands(const std::string& programs_folder);

// Shows `title` (UTF-8) as the console window's title, keeping the one it
// had to put back at the end; nothing without a console window.
void name_console_window(std::string_view title);
void put_console_title_back();

// Around every program: while it runs the interrupt keys are its own;
// after it the console's modes are put back as they were at start-up,
// and the window's title as the launcher named it.
void program_starts();
void program_ended();

// Ends the launcher as the interrupt keys end a program.
[[noreturn]] void end_by_interrupt();

// WriteFile of all of `data`; false when the handle refuses it.
bool write_all(HANDLE handle, const char* data, std::size_t size);

}  // namespace korvante::platform
