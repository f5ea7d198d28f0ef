/*
 * Builds the POSIX Suite: "" is shown as "/", while its folders build on the bare root.
 */
#include "launcher/suite.h"

namespace korvante {

Suite posix_suite(std::string_view root) {
  const std::string base(root);
  return Suite{root.empty() ? std::string("/") : base, Folders{base + "/", base + "/DATOS/"}, NameRules::posix};
}

}  // namespace korvante
