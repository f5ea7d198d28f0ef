/*
 * Builds a Suite from a root given without its trailing separator; the shown root gets the
 * separator back when stripping left nothing or a bare drive.
 */
#include "launcher/suite.h"

namespace korvante {

Suite posix_suite(std::string_view root) {
  return Suite{root.empty() ? std::string("/") : std::string(root), folders_of(root), NameRules::posix};
}

Suite windows_suite(std::string_view root, bool (*has_ansi_form)(std::string_view name)) {
  return Suite{root.empty() || root.back() == ':' ? std::string(root) + "\\" : std::string(root),
               windows_folders_of(root), NameRules{NameRules::System::windows, has_ansi_form}};
}

}  // namespace korvante
