#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "console/services.h"
#include "console/win32/platform.h"
#include "shell/entry.h"
#include "shell/suite_root.h"

namespace {
// Nothing when it cannot be had.
std::optional<std::string> current_directory() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return std::nullopt;
  std::wstring path(length, L'\0');
  const DWORD got = GetCurrentDirectoryW(length, path.data());
  if (got == 0 || got >= length) return std::nullopt;
  path.resize(got);
  return korvante::platform::narrow(path);
}

// The arguments as Windows programs split their command line; the
// program's own name left out.
std::vector<std::string> arguments() {
  std::vector<std::string> words = korvante::platform::command_line_words();
  if (!words.empty()) words.erase(words.begin());
  return words;
}

// The suite's programs read their arguments in the system's ANSI code page.
korvante::Suite suite_of(std::string_view root) {
  return korvante::windows_suite(root, korvante::platform::has_ansi_form);
}

// What the console window says while the menu runs; put back at its end.
void name_window() { korvante::platform::name_console_window("Korvante — métodos de prospectiva"); }

const korvante::EntryFacts windows = {
    korvante::windows_suite_root,
    suite_of,
    true,
    {"\\KORVANTE (en la unidad actual)", "/?, -h, --help", "README.md y LEAME.txt, junto a korvante.exe"},
    KORVANTE_VERSION,
    name_window,
};
}  // namespace

int main() {
  const std::optional<std::string> home = korvante::platform::environment_value(L"KORVANTE_HOME");
  const std::optional<std::string> cwd = current_directory();
  korvante::exit_program(korvante::run_program(arguments(), home ? home->c_str() : nullptr, cwd, windows));
}
