// Rows of the golden screens in tests/golden/ (what the end-to-end tests
// see on an 80x25 terminal), for the dialogue tests that check the same
// boxes in the text the dialogue writes, so that each box is drawn once.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace korvante::testing_support {

// Rows `first` to `last` (counted from 1) of the golden screen `name`,
// each without its first `indent` columns, which must be blank.
inline std::vector<std::string> golden_rows(const std::string& name, int first, int last, std::size_t indent) {
  std::ifstream in(std::string(KORVANTE_GOLDEN_DIR) + "/" + name, std::ios::binary);
  if (!in) ADD_FAILURE() << "no golden screen " << name;
  std::vector<std::string> rows;
  std::string row;
  for (int number = 1; number <= last && std::getline(in, row); ++number) {
    if (number < first) continue;
    if (row.find_first_not_of(' ') < indent) ADD_FAILURE() << name << ", row " << number << ": not indented";
    rows.push_back(row.substr(std::min(indent, row.size())));
  }
  if (rows.size() != static_cast<std::size_t>(last - first + 1)) ADD_FAILURE() << name << " is too short";
  return rows;
}

// `rows` as one text, each between `before` and `after`.
inline std::string each_row(const std::vector<std::string>& rows, std::string_view before, std::string_view after) {
  std::string text;
  for (const std::string& row : rows) text.append(before).append(row).append(after);
  return text;
}

}  // namespace korvante::testing_support
