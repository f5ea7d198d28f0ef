#include "launcher/method_runner.h"

#include "launcher/command_line.h"
#include "launcher/cross_impact.h"
#include "launcher/data_set_methods.h"
#include "launcher/program_words.h"
#include "launcher/sequence.h"
#include "launcher/structural_analysis.h"

namespace korvante {

namespace {

// Régnier's abacus needs no dialogue: one line, nothing shown around it
// but a failure of its program.
Flow run_abaco(const MethodContext& method) {
  Failures failures;
  run_step(failures, command_line(program::ABACO, method.tag, {method.folders.programs, method.folders.data}));
  print_failures_here(failures);
  return Flow::go_on;
}

// The documentation is no method program: it is started by its word
// alone, with no tag and no folder, and only its failure is shown.
Flow run_documentation(const MethodContext&) {
  Failures failures;
  run_step(failures, bare_command_line(program::DOC));
  print_failures_here(failures);
  return Flow::go_on;
}

// What the menu has always printed for actors-objectives before the method
// starts, on the line under the prompt; it reads like a slip, but users'
// scripts and transcripts have it, so it stays.
constexpr std::string_view actors_objectives_echo = " en 4\n";

constexpr Method table[] = {
    {"1", "ABACO", "", run_abaco},
    {"2", "AE", "", run_structural_analysis},
    {"3", "SMIC", "", run_cross_impact},
    {"4", "ACOB", actors_objectives_echo, run_actors_objectives},
    {"5", "IGO", "", run_importance_governability},
    {"6", "DELFI", "", run_delphi},
    {"10", "DOC", "", run_documentation},
};

}  // namespace

std::span<const Method> methods() { return table; }

Flow run_method(const Method& method, std::string_view tag, const Suite& suite) {
  return method.run(MethodContext{suite.folders, tag, suite.names});
}

}  // namespace korvante
