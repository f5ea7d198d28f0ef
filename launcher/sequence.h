// A method's programs, run one after another. A program that could not
// start or was ended by a signal does not stop the sequence (a later one
// may still be of use), but it is named to the user, and no result is
// claimed for the method.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvante {

using Failures = std::vector<std::string>;  // one line per program that did not do its work

// Runs `line`; when its program did not do its work, adds why to `failures`.
void run_step(Failures& failures, std::string_view line);

// The failure lines where the method's result message would stand:
// column 12, from row 12 on, one row each.
void show_failures_in_place_of_result(const Failures& failures);

// The failure lines where the cursor stands, each on a line of its own.
void print_failures_here(const Failures& failures);

// A line of a method's result message: its label, the file it names, and
// whether the programs left that file in the data folder.
struct ResultLine {
  std::string_view label;  // "Archivo de resultados : "
  std::string path;
  bool written = true;
};

// The file `name` of the data folder, as it lies there in whatever case
// the programs wrote it; as the programs were told when it is not there.
ResultLine result_file(std::string_view label, const std::string& data_folder, const std::string& name);

// Whether the programs left `name` in the data folder, in any case: a
// regular file there, whether it can be read or not.
bool written_in(const std::string& data_folder, const std::string& name);

// Whether a method clears the screen before its result message.
enum class Screen { kept, cleared };

// What a method shows once its programs have run: its failures in place of
// the result; else the result lines at column 12 from row 12, a row apart.
// A file that was not written is said so on its line, and the screen is
// then not cleared, so that what the programs printed about it stays.
void close_method(const Failures& failures, Screen screen, const std::vector<ResultLine>& results);

}  // namespace korvante
