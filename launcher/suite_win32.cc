/*
 * Builds the Windows Suite; "" and "C:" are shown with a "\" added, as "C:" alone means the
 * drive's current folder.
 */
#include "launcher/suite.h"

namespace korvante {

Suite windows_suite(std::string_view root, bool (*has_ansi_form)(std::string_view name)) {
  const std::string base(root);
  return Suite{root.empty() || root.back() == ':' ? base + "\\" : base, Folders{base + "\\", base + "\\DATOS\\"},
               NameRules{NameRules::System::windows, has_ansi_form}};
}

}  // namespace korvante
