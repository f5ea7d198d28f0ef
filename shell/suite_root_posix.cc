/*
 * Makes KORVANTE_HOME an absolute path without trailing slashes: "data" under "/home/u/" gives
 * "/home/u/data", and "/" gives "".
 */
#include "shell/suite_root.h"

namespace korvante {

std::optional<std::string> posix_suite_root(const char* home, std::optional<std::string_view> current_directory) {
  std::string root = home == nullptr || *home == '\0' ? "/KORVANTE" : home;
  // The root is never empty here, since an unset or empty value takes the default.
  if (root.front() != '/') {
    if (!current_directory) return std::nullopt;
    std::string base(*current_directory);
    while (!base.empty() && base.back() == '/') base.pop_back();
    root = base + "/" + root;
  }
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;
}

}  // namespace korvante
