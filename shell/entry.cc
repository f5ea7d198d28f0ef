#include "shell/entry.h"

#include "console/output.h"
#include "console/services.h"
#include "shell/main_loop.h"
#include "shell/suite_root.h"

namespace korvante {

namespace {

int answer_or_run(const std::vector<std::string>& arguments, const char* home,
                  std::optional<std::string_view> current_directory, const EntryFacts& facts) {
  switch (requested(arguments, facts.slash_help)) {
    case Request::help:
      start_services("");
      print(help_text(facts.help));
      return 0;
    case Request::version:
      start_services("");
      print(version_text("korvante", facts.version));
      return 0;
    case Request::menu: break;
  }
  const std::optional<std::string> root = facts.suite_root(home, current_directory);
  if (!root) {
    start_services("");
    print_error(unknown_suite_root_refusal(home == nullptr ? "" : home));
    return refused_suite_root_status;
  }
  const Suite suite = facts.suite_of(*root);
  // Before the services start: the interrupt keys' routine reads the
  // titles it keeps.
  if (facts.name_window) facts.name_window();
  start_services(suite.folders.programs);
  return run_launcher(suite);
}

}  // namespace

int run_program(const std::vector<std::string>& arguments, const char* home,
                std::optional<std::string_view> current_directory, const EntryFacts& facts) {
  int status = answer_or_run(arguments, home, current_directory, facts);
  // As the core utilities do: the session went on for the programs' sake,
  // but a transcript that was lost is a failure of the whole run.
  flush_output();
  if (const std::optional<std::string> why = output_failure()) {
    print_error("korvante: error al escribir en la salida estándar: " + *why + "\n");
    if (status == 0) status = lost_output_status;
  }
  return status;
}

}  // namespace korvante
