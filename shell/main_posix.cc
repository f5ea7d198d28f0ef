/*
 * Hands run_program this platform's facts, the arguments without the program's name, KORVANTE_HOME
 * (null when unset) and the current directory, then ends the process with the status it returns.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/posix/platform.h"
#include "console/services.h"
#include "shell/entry.h"
#include "shell/suite_root.h"

namespace {
const korvante::EntryFacts posix = {
    korvante::posix_suite_root,
    korvante::posix_suite,
    false,
    {"/KORVANTE", "-h, --help", "man korvante (en español: man -L es korvante) y man 7 korvante-suite"},
    KORVANTE_VERSION,
};
}  // namespace

int main(int argc, char** argv) {
  // With argc 0 the range runs from argv to argv, so the list is empty instead of starting past
  // the end.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::optional<std::string> cwd = korvante::platform::current_directory();
  korvante::exit_program(korvante::run_program(arguments, std::getenv("KORVANTE_HOME"), cwd, posix));
}
