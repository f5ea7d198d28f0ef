#include "launcher/structural_analysis.h"

#include <optional>
#include <string>

#include "console/files.h"
#include "console/input.h"
#include "console/output.h"
#include "console/screen.h"
#include "launcher/command_line.h"
#include "launcher/failure_text.h"
#include "launcher/line_rooms.h"
#include "launcher/name_rules.h"
#include "launcher/program_words.h"
#include "launcher/sequence.h"
#include "text/text.h"
#include "text/utf8.h"

namespace korvante {

namespace {

// AEDAT is told to write the information file under this name.
constexpr std::string_view told_name = "aeinfo.tmp";
// The longest study name the suite's programs take: the room it has always
// had (a 52-byte line), whose programs may still assume it. A longer one is
// refused, not cut: its first 49 characters would name another study.
constexpr std::size_t study_name_chars = 49;

bool is_information_file(std::string_view entry) { return same_name_ignoring_case(entry, told_name); }

// A file the analysis announces: any study's, as a program of the sequence
// may rename the study.
bool is_study_result(std::string_view entry) { return ends_with_ignoring_case(entry, ".rse"); }

// The information file as it lies in the data folder, judged against what
// lay there before AEDAT ran: the one AEDAT wrote, in whatever case, so
// that an old file beside it never stands in for the fresh one.
Found information_file(const Listing& before, const Listing& now) { return find_in(told_name, before, now); }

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
  if (const std::optional<NameFault> fault = name_fault(name, names)) return name_fault_reason(name, *fault, names);
  return std::nullopt;
}

// Why the information file `info` gave no study name. A missing one is
// named as AEDAT was told to write it, not as some other file it might be.
std::string no_study_name_message(const std::string& data, const Found& info) {
  const std::string path = data + info.name;
  const PathKind kind = examine_path(path);
  switch (kind) {
    case PathKind::nothing: return "\nNo encuentro <" + data + std::string(told_name) + ">\n";
    case PathKind::readable_file:
      // A first byte 0x1A ends the text before any line: not an empty file.
      if (info.stamp.size > 0) {
        return "\nEl archivo <" + path + "> no tiene ninguna línea: su texto termina en el primer byte (0x1A)\n";
      }
      return "\nEl archivo <" + path + "> está vacío\n";
    case PathKind::unreadable: return "\nNo se puede leer <" + path + ">: no se puede abrir\n";
    default: return "\nNo se puede leer <" + path + ">: " + std::string(path_kind_reason(kind)) + "\n";
  }
}

// Why the analysis does not run on the information file `info` after an
// AEDAT that did not run to its end or left it as it was: a study name
// there is an earlier study's, whose files the analysis would overwrite.
// Named as AEDAT was told to write it.
std::string not_left_message(const std::string& data, const Found& info) {
  if (examine_path(data + info.name) == PathKind::nothing) return no_study_name_message(data, info);
  return "\nAEDAT no ha dejado esta vez un nombre de estudio en <" + data + std::string(told_name) + ">\n";
}

// Shows what stopped the method and waits for the user's Enter. The
// programs' failures come first: they are what the user must mend.
Flow stop_with(const Failures& failures, const std::string& message) {
  print_failures_here(failures);
  print(message);
  std::string discarded;
  if (read_line(discarded, menu_line_chars) == LineRead::ended) return Flow::input_ended;
  return Flow::go_on;
}

// The analysis of the study `name`, then its result message. `info_before`
// is what lay at the information file's name before AEDAT ran.
void run_analysis(const MethodContext& method, const std::string& name, const Listing& info_before,
                  Failures& failures) {
  const std::string& data = method.folders.data;
  const std::string results = name + ".rse";
  // Whatever study a program of the sequence renames this one to, what lay
  // at its result's name is noted here.
  const Listing results_before = list_folder(data, is_study_result);
  run_step(failures, command_line(program::aemat, method.tag, {data, name + ".dte", results}));
  run_step(failures, command_line(program::aegraf, method.tag, {data, "ae.mdd", results}));
  run_step(failures, command_line(program::aeproy, method.tag, {data, "ae.mdd", results}));
  run_step(failures, command_line(program::aegraf, method.tag, {data, "ae.mdi", results}));
  run_step(failures, command_line(program::aeproy, method.tag, {data, "ae.mdi", results}));
  run_step(failures, command_line(program::aegraf, method.tag, {data, "ae.mm", results}));

  const Listing now =
      list_folder(data, [](std::string_view entry) { return is_information_file(entry) || is_study_result(entry); });
  // Read afresh: a program of the sequence may have renamed the study. A
  // name that cannot be shown, or no name of this run's, leaves the one
  // the programs got.
  const Found info = information_file(info_before, now);
  const std::optional<std::string> renamed =
      info.freshness == Freshness::written ? read_study_name(data + info.name) : std::nullopt;
  const std::string& shown = renamed && !study_name_refusal(*renamed, method.names) ? *renamed : name;
  // Over the last program's screen: it is not cleared.
  close_method(failures, Screen::kept, {result_file(results_label, data, shown + ".rse", results_before, now)});
}

}  // namespace

Flow run_structural_analysis(const MethodContext& method) {
  const std::string& data = method.folders.data;
  // A file AEDAT leaves as it found it holds an earlier study's name.
  const Listing info_before = list_folder(data, is_information_file);
  Failures failures;
  const bool aedat_ran = run_step(failures, command_line(program::AEDAT, method.tag, {data, told_name, "dte"}));

  const Found info = information_file(info_before, list_folder(data, is_information_file));
  if (!aedat_ran || info.freshness == Freshness::from_before) return stop_with(failures, not_left_message(data, info));
  const std::optional<std::string> name = read_study_name(data + info.name);
  // Without a study name the analysis programs have nothing to work on.
  if (!name) return stop_with(failures, no_study_name_message(data, info));
  // The name becomes a word of every command line and a file name in the
  // data folder: one that would split, leave the folder or reach the
  // terminal raw runs nothing.
  if (const std::optional<std::string> why = study_name_refusal(*name, method.names)) {
    return stop_with(failures, "\nNombre de estudio no válido en <" + data + info.name + ">: " + *why + "\n");
  }
  run_analysis(method, *name, info_before, failures);
  return Flow::go_on;
}

}  // namespace korvante
