// A method's programs, run one after another. A program that could not
// start or was ended by a signal does not stop the sequence (a later one
// may still be of use), but it is named to the user, and no result is
// claimed for the method.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "launcher/result_freshness.h"

namespace korvante {

using Failures = std::vector<std::string>;  // one line per program that did not do its work

// Runs `line`; when its program did not do its work, adds why to
// `failures`. Whether it ran to its end, whatever its exit status.
bool run_step(Failures& failures, std::string_view line);

// The failure lines where the method's result message would stand:
// column 12, from row 12 on, one row each. Also for what stops a method
// before its programs run.
void show_failures_in_place_of_result(const Failures& failures);

// The failure lines where the cursor stands, each on a line of its own.
void print_failures_here(const Failures& failures);

// A listing of entries of the data folder, in byte order of their names.
using Listing = std::vector<FolderEntry>;

// The entries of `data_folder` that match one of `names` in any case: one
// listing. Taken before a method's first program, it is what lay at every
// name its message may announce, whatever case the programs write it in.
Listing list_names(const std::string& data_folder, const std::vector<std::string>& names);

// What lies at `told` in `now`, judged against `before`: the one rule for
// a name (find_at_name), with the platform's case rule.
Found find_in(std::string_view told, const Listing& before, const Listing& now);

// The label of the line naming a method's result file, which structural
// analysis, actors-objectives and importance-governability share (Delphi's
// line has always read otherwise).
inline constexpr std::string_view results_label = "Archivo de resultados : ";

// A line of a method's result message: its label, the file it names, and
// whether the programs wrote that file in this run.
struct ResultLine {
  std::string_view label;  // results_label, or a line's own
  std::string path;
  Freshness freshness = Freshness::written;
};

// The line for the result told `told`: the file found for it, named as it
// lies in the data folder; as told when none is there.
ResultLine result_file(std::string_view label, const std::string& data_folder, std::string_view told,
                       const Listing& before, const Listing& now);

// Whether a method clears the screen before its result message.
enum class Screen { kept, cleared };

// What a method shows once its programs have run: its failures in place of
// the result; else the result lines at column 12 from row 12, a row apart
// (further when a line wraps over a long path). A file that was not
// written in this run is said so on its line, and the screen is then not
// cleared, so that what the programs printed about it stays.
void close_method(const Failures& failures, Screen screen, const std::vector<ResultLine>& results);

}  // namespace korvante
