#include "launcher/data_set_methods.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

namespace korvante {

namespace {

// The prompts as the suite has always printed them: the accent of "raíz"
// in the first only, and "reultados" in Delphi's result line. They read
// like slips, but they are the system's own words, which users' scripts
// and transcripts match, so they stay as they are.
constexpr std::string_view acob_prompt = "\n\n\n\tArchivo de datos (digite solo la raíz) : ";
constexpr std::string_view igo_prompt = "\n\n\n\tArchivo de datos (digite solo la raiz) : ";
constexpr std::string_view delfi_prompt = "\n\n\n  Nombre del archivo para los datos (digite solo la raiz) : ";
constexpr std::string_view delfi_results_label = "Archivo de reultados : ";

bool usable_root(const std::string& line, const NameRules& names) {
  return line.find('.') == std::string::npos && !name_fault(line, names);
}

// Asks for the data-set root on a cleared screen until the line is a
// usable root: not empty, not longer than its room, no "." (the
// extensions are the method's), and nothing that would split it into two
// words, take it out of the data folder or reach the terminal raw.
// Why a refused root was refused stands on the first rows, above the
// prompt asked again. Nothing when the input ends.
std::optional<std::string> ask_root(std::string_view prompt, const NameRules& names) {
  std::optional<std::string> refusal;
  for (;;) {
    clear_screen();
    if (refusal) {
      print(*refusal + "\n");
      move_cursor(1, 1);
    }
    print(prompt);
    std::string line;
    const LineRead read = read_line(line, typed_name_chars);
    if (read == LineRead::ended) return std::nullopt;
    if (read == LineRead::whole && usable_root(line, names)) return line;
    refusal = refusal_said_at_prompt(line, read, typed_name_chars, names);
  }
}

}  // namespace

Flow run_actors_objectives(const MethodContext& method) {
  const auto typed = ask_root(acob_prompt, method.names);
  if (!typed) return Flow::input_ended;
  const std::string& root = *typed;
  const std::string& data = method.folders.data;
  const std::vector<std::string> announced = {root + ".rsa"};
  const Listing before = list_names(data, announced);
  Failures failures;
  run_step(failures, command_line(program::ACOBDAT, method.tag, {data, root}));
  run_step(failures, command_line(program::ACOBMAT, method.tag, {data, root + ".dta", root + ".rsa"}));
  const Listing after = list_names(data, announced);
  // Over the last program's screen: it is not cleared.
  close_method(failures, Screen::kept, {result_file(results_label, data, root + ".rsa", before, after)});
  return Flow::go_on;
}

Flow run_importance_governability(const MethodContext& method) {
  const auto typed = ask_root(igo_prompt, method.names);
  if (!typed) return Flow::input_ended;
  const std::string& root = *typed;
  const std::string& data = method.folders.data;
  const std::vector<std::string> announced = {root + ".rsi", root + ".rgi"};
  const Listing before = list_names(data, announced);
  Failures failures;
  run_step(failures, command_line(program::IGODAT, method.tag, {data, root}));
  run_step(failures, command_line(program::IGOCAL, method.tag, {data, root + ".dti", root + ".rsi", root + ".tmp"}));
  run_step(failures, command_line(program::IGOGRA, method.tag, {data, root + ".tmp", root + ".rgi"}));
  const Listing after = list_names(data, announced);
  close_method(failures, Screen::cleared,
               {result_file(results_label, data, root + ".rsi", before, after),
                result_file("Archivo de graficos   : ", data, root + ".rgi", before, after)});
  return Flow::go_on;
}

namespace {

// What a Delphi run works on: its names, and what lay at them before its
// programs ran.
struct DelphiRun {
  std::string root;
  std::string data_name;    // root + ".ddf", as DELFIDAT is told
  std::string result_name;  // root + ".rdf"
  Listing before;
};

// The line that refuses a data set found in more than one case, none the
// name told: which is the user's is the user's to say, by renaming.
std::string several_data_files(const std::string& data, const DelphiRun& run, const Found& found) {
  std::string line = "Hay varios archivos de datos para " + run.root + ":";
  for (std::size_t i = 0; i < found.matches.size(); ++i) {
    line += (i == 0 ? " <" : ", <") + data + found.matches[i] + ">";
  }
  return line + "; cambie el nombre de los que sobren";
}

// Why the data set `found`, of the kind `kind`, cannot be used, or
// nothing: several files match its name, or what lies there is no
// readable file. Only where nothing lies is the data set new: DELFIDAT
// would overwrite whatever it found there, and DELFICV cannot use what
// cannot be read.
std::optional<std::string> data_set_refusal(const std::string& data, const DelphiRun& run, const Found& found,
                                            PathKind kind) {
  if (found.ambiguous) return several_data_files(data, run, found);
  if (kind == PathKind::nothing || kind == PathKind::readable_file) return std::nullopt;
  return "No puedo usar el archivo de datos <" + data + found.name + ">: " + std::string(path_kind_reason(kind));
}

// Runs DELFIDAT for a new data set, then DELFICV on the data set as it
// lies: one found under another case, or written so by DELFIDAT, is the
// data set. Nothing when DELFICV could run; else why it could not.
std::optional<std::string> run_delphi_programs(const MethodContext& method, const DelphiRun& run, Found& data_set,
                                               bool new_data_set, Failures& failures) {
  const std::string& data = method.folders.data;
  if (new_data_set) {
    run_step(failures, command_line(program::DELFIDAT, method.tag, {data + run.data_name}));
    data_set = find_in(run.data_name, run.before, list_names(data, {run.data_name}));
    if (data_set.ambiguous) return several_data_files(data, run, data_set);
  }
  run_step(failures, command_line(program::DELFICV, method.tag, {data + data_set.name, data + run.result_name}));
  return std::nullopt;
}

// The message once DELFICV has run: the data set is the user's, new or
// not, so its line says only whether it is there; the result's line says
// whether this run wrote it.
void close_delphi(const std::string& data, const DelphiRun& run, const Found& data_set, const Failures& failures) {
  const Listing after = list_names(data, {run.data_name, run.result_name});
  const auto data_file =
      std::find_if(after.begin(), after.end(), [&](const FolderEntry& entry) { return entry.name == data_set.name; });
  const bool data_there = data_file != after.end() && data_file->stamp.file;
  close_method(failures, Screen::cleared,
               {{"Archivo de datos     : ", data + data_set.name, data_there ? Freshness::written : Freshness::missing},
                result_file(delfi_results_label, data, run.result_name, run.before, after)});
}

}  // namespace

Flow run_delphi(const MethodContext& method) {
  const auto typed = ask_root(delfi_prompt, method.names);
  if (!typed) return Flow::input_ended;
  const std::string& data = method.folders.data;
  const std::string& root = *typed;
  const DelphiRun run{root, root + ".ddf", root + ".rdf", list_names(data, {root + ".ddf", root + ".rdf"})};
  Found data_set = find_in(run.data_name, run.before, run.before);
  // Examined even where nothing was listed: a link to nothing may be
  // left out of a listing (as Wine does), and must not be written through.
  const PathKind kind = examine_path(data + data_set.name);
  if (const std::optional<std::string> why = data_set_refusal(data, run, data_set, kind)) {
    clear_screen();
    show_failures_in_place_of_result({*why});
    return Flow::go_on;
  }
  Failures failures;
  if (const std::optional<std::string> why =
          run_delphi_programs(method, run, data_set, kind == PathKind::nothing, failures)) {
    failures.push_back(*why);
    close_method(failures, Screen::cleared, {});
    return Flow::go_on;
  }
  close_delphi(data, run, data_set, failures);
  return Flow::go_on;
}

}  // namespace korvante
