#include "launcher/sequence.h"

#include <algorithm>

#include "console/command.h"
#include "console/files.h"
#include "console/output.h"
#include "console/screen.h"
#include "launcher/failure_text.h"

namespace korvante {

void run_step(Failures& failures, std::string_view line) {
  if (std::optional<std::string> failure = failure_line(line, run_command(line))) {
    failures.push_back(std::move(*failure));
  }
}

void show_failures_in_place_of_result(const Failures& failures) {
  int row = 12;
  for (const std::string& failure : failures) {
    move_cursor(12, row++);
    print(failure + "\n");
  }
}

void print_failures_here(const Failures& failures) {
  for (const std::string& failure : failures) print("\n" + failure);
  if (!failures.empty()) print("\n");
}

namespace {
bool is_file(const std::string& path) {
  const PathKind kind = examine_path(path);
  return kind == PathKind::readable_file || kind == PathKind::unreadable;
}
}  // namespace

bool written_in(const std::string& data_folder, const std::string& name) {
  return is_file(find_ignoring_case(data_folder, name));
}

ResultLine result_file(std::string_view label, const std::string& data_folder, const std::string& name) {
  std::string path = find_ignoring_case(data_folder, name);
  const bool written = is_file(path);
  return {label, std::move(path), written};
}

void close_method(const Failures& failures, Screen screen, const std::vector<ResultLine>& results) {
  if (!failures.empty()) {
    if (screen == Screen::cleared) clear_screen();
    show_failures_in_place_of_result(failures);
    return;
  }
  const bool all_written =
      std::all_of(results.begin(), results.end(), [](const ResultLine& line) { return line.written; });
  if (screen == Screen::cleared && all_written) clear_screen();
  int row = 12;
  for (const ResultLine& line : results) {
    move_cursor(12, row);
    row += 2;
    print(std::string(line.label) + line.path + (line.written ? "" : " (no se ha escrito)") + "\n");
  }
}

}  // namespace korvante
