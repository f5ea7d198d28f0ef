// The entries of the main menu, the suite's methods and its documentation,
// and running the one chosen.
#pragma once

#include <span>
#include <string_view>

#include "launcher/flow.h"
#include "launcher/method_context.h"
#include "launcher/suite.h"

namespace korvante {

struct Method {
  std::string_view number;            // chooses it when typed as the whole line
  std::string_view word;              // chooses it anywhere in the upper-cased line
  std::string_view echo;              // printed under the menu's prompt once it is chosen
  Flow (*run)(const MethodContext&);  // its programs, with the dialogue they need
};

// In the order the menu tries them, which decides a line holding two
// words: "SMICAE" chooses AE, "IGOACOB" chooses ACOB.
std::span<const Method> methods();

// Runs `method` on `suite`, its programs given the launch tag `tag`.
Flow run_method(const Method& method, std::string_view tag, const Suite& suite);

}  // namespace korvante
