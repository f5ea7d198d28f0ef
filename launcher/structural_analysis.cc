#include "launcher/structural_analysis.h"

#include <optional>
#include <string>

#include "console/files.h"
#include "console/input.h"
#include "console/output.h"
#include "console/screen.h"
#include "launcher/command_line.h"
#include "launcher/failure_text.h"
#include "launcher/name_rules.h"
#include "launcher/sequence.h"
#include "text/text.h"

namespace korvante {

namespace {

// AEDAT is told to write the information file under this name.
constexpr std::string_view told_name = "aeinfo.tmp";
constexpr std::size_t study_name_chars = 49;
constexpr std::size_t discarded_line_chars = 199;

// The information file as it lies in the data folder: the name AEDAT was
// told when it is there, so that an old file in another case never stands
// in for the fresh one; else that name in any case.
std::string information_file(const std::string& data) { return find_ignoring_case(data, std::string(told_name)); }

// The study name on the first line of the information file, with one
// character more than a study name may hold, to tell a name that is too
// long from one that fits. Nothing when the file is missing, unreadable or
// empty.
std::optional<std::string> read_study_name(const std::string& path) {
  std::optional<TextFile> file = open_for_reading(path);
  if (!file) return std::nullopt;
  std::optional<std::string> name = read_first_line(*file, study_name_chars + 1);
  close_file(*file);
  return name;
}

// Why the study name `name` cannot be used, or nothing. It becomes a word
// of every command line and a file name in the data folder: one that would
// split, leave the folder, reach the terminal raw or read as another is
// refused; and so is one too long to be passed whole, whose first 49
// characters would name another study's files.
std::optional<std::string> study_name_refusal(const std::string& name, const NameRules& names) {
  if (utf8_length(name) > study_name_chars) return too_long_reason(name, study_name_chars);
  if (const std::optional<NameFault> fault = name_fault(name, names)) return name_fault_reason(name, *fault);
  return std::nullopt;
}

// Why the information file at `path` gave no study name. A missing one is
// named as AEDAT was told to write it, not as some other file it might be.
std::string no_study_name_message(const std::string& data, const std::string& path) {
  const PathKind kind = examine_path(path);
  switch (kind) {
    case PathKind::nothing:
      return "\nNo encuentro <" + data + std::string(told_name) + ">\n";
    case PathKind::readable_file:
      return "\nEl archivo <" + path + "> está vacío\n";
    case PathKind::unreadable:
      return "\nNo se puede leer <" + path + ">: no se puede abrir\n";
    default:
      return "\nNo se puede leer <" + path + ">: " + std::string(path_kind_reason(kind)) + "\n";
  }
}

// Shows what stopped the method and waits for the user's Enter. The
// programs' failures come first: they are what the user must mend.
Flow stop_with(const Failures& failures, const std::string& message) {
  print_failures_here(failures);
  print(message);
  std::string discarded;
  if (read_line(discarded, discarded_line_chars) == LineRead::ended) return Flow::input_ended;
  return Flow::go_on;
}

}  // namespace

Flow run_structural_analysis(const MethodContext& method) {
  const std::string& data = method.folders.data;
  Failures failures;
  run_step(failures, command_line("AEDAT ", method.tag, {data, told_name, "dte"}));

  const std::string info = information_file(data);
  const std::optional<std::string> name = read_study_name(info);
  // Without a study name the analysis programs have nothing to work on.
  if (!name) return stop_with(failures, no_study_name_message(data, info));
  if (const std::optional<std::string> why = study_name_refusal(*name, method.names)) {
    return stop_with(failures, "\nNombre de estudio no válido en <" + info + ">: " + *why + "\n");
  }

  const std::string results = *name + ".rse";
  run_step(failures, command_line("aemat ", method.tag, {data, *name + ".dte", results}));
  run_step(failures, command_line("aegraf ", method.tag, {data, "ae.mdd", results}));
  run_step(failures, command_line("aeproy ", method.tag, {data, "ae.mdd", results}));
  run_step(failures, command_line("aegraf ", method.tag, {data, "ae.mdi", results}));
  run_step(failures, command_line("aeproy ", method.tag, {data, "ae.mdi", results}));
  run_step(failures, command_line("aegraf ", method.tag, {data, "ae.mm", results}));

  // Read afresh: a program of the sequence may have renamed the study. A
  // name that cannot be shown, or no name, leaves the one the programs got.
  const std::optional<std::string> renamed = read_study_name(information_file(data));
  const std::string& shown = renamed && !study_name_refusal(*renamed, method.names) ? *renamed : *name;
  // Over the last program's screen: it is not cleared.
  close_method(failures, Screen::kept, {result_file("Archivo de resultados : ", data, shown + ".rse")});
  return Flow::go_on;
}

}  // namespace korvante
