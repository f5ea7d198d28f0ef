#include "launcher/sequence.h"

#include <algorithm>

#include "console/command.h"
#include "console/files.h"
#include "console/output.h"
#include "console/screen.h"
#include "launcher/failure_text.h"
#include "text/columns.h"

namespace korvante {

namespace {

// Where the suite's methods have always put their result messages, under
// the last program's screen and above the pause prompt of row 25: column
// 12, from row 12 on, a row between two lines (the second on row 14).
constexpr int result_column = 12;
constexpr int first_result_row = 12;

}  // namespace

bool run_step(Failures& failures, std::string_view line) {
  const CommandResult result = run_command(line);
  if (std::optional<std::string> failure = failure_line(line, result)) {
    failures.push_back(std::move(*failure));
  }
  return result.outcome == RunOutcome::ran;
}

void show_failures_in_place_of_result(const Failures& failures) {
  int row = first_result_row;
  for (const std::string& failure : failures) {
    move_cursor(result_column, row++);
    print(failure + "\n");
  }
}

void print_failures_here(const Failures& failures) {
  for (const std::string& failure : failures) print("\n" + failure);
  if (!failures.empty()) print("\n");
}

Listing list_names(const std::string& data_folder, const std::vector<std::string>& names) {
  return list_folder(data_folder, [&](std::string_view entry) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return same_name_ignoring_case(entry, name); });
  });
}

Found find_in(std::string_view told, const Listing& before, const Listing& now) {
  return find_at_name(told, before, now, same_name_ignoring_case);
}

ResultLine result_file(std::string_view label, const std::string& data_folder, std::string_view told,
                       const Listing& before, const Listing& now) {
  const Found found = find_in(told, before, now);
  return {label, data_folder + found.name, found.freshness};
}

namespace {

// The rows that `text` takes when printed from `result_column` on: the
// terminal wraps it at the screen's width, counting its columns (two for
// a CJK character of a path), and the next line must not stand over its
// end.
int rows_taken(std::string_view text) {
  const std::optional<ScreenSize> screen = screen_size();
  if (!screen || screen->columns <= 0) return 1;
  return static_cast<int>(wrapped_rows(text, result_column, static_cast<std::size_t>(screen->columns)));
}

}  // namespace

void close_method(const Failures& failures, Screen screen, const std::vector<ResultLine>& results) {
  if (!failures.empty()) {
    if (screen == Screen::cleared) clear_screen();
    show_failures_in_place_of_result(failures);
    return;
  }
  const bool all_written = std::all_of(results.begin(), results.end(),
                                       [](const ResultLine& line) { return line.freshness == Freshness::written; });
  if (screen == Screen::cleared && all_written) clear_screen();
  int row = first_result_row;
  for (const ResultLine& line : results) {
    const std::string text = std::string(line.label) + line.path + std::string(freshness_note(line.freshness));
    move_cursor(result_column, row);
    print(text + "\n");
    // A row between two lines, or more where a line wraps.
    row += std::max(2, rows_taken(text));
  }
}

}  // namespace korvante
