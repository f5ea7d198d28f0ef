/*
 * Splits text with find and find_first_not_of scans. Command-line words are returned as owned
 * strings, while list entries are views into the caller's text and live only as long as it does.
 */
#include "text/words.h"

namespace korvante {

std::vector<std::string> split_words(std::string_view command_line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < command_line.size()) {
    // Only the space byte counts as a blank here; tabs stay inside words.
    at = command_line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    std::size_t end = command_line.find(' ', at);
    if (end == std::string_view::npos) end = command_line.size();
    words.emplace_back(command_line.substr(at, end - at));
    at = end;
  }
  return words;
}

std::vector<std::string_view> split_list(std::string_view list, char separator) {
  std::vector<std::string_view> entries;
  for (std::size_t at = 0;;) {
    const std::size_t end = list.find(separator, at);
    // For example, "a::b" with ':' gives "a", "" and "b".
    entries.push_back(list.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return entries;
    at = end + 1;
  }
}

}  // namespace korvante
