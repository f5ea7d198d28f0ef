// What each of the stand-in's programs writes, and where its command line
// says to write it: the least the launcher relies on, and what the
// launcher then names in its result messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvante::stand_in {

// A file a program writes: the argument at `index` (the launch tag is 1),
// with `suffix` added, in the data folder (argument 2) unless `full_path`.
struct Output {
  std::size_t index;
  std::string_view suffix;
  bool full_path;
};

struct Program {
  std::string_view word;
  std::string_view what;  // what it stands in for, as it says when it writes nothing
  std::vector<Output> outputs;
};

// The program of that word; null for AEDAT (it asks for its study name),
// DOC and any word of no method program.
const Program* program_of(std::string_view word);

// The paths `program` writes when started with `args` (args[0] its word):
// those its arguments name, left out when the line is too short to name one.
std::vector<std::string> output_paths(const Program& program, const std::vector<std::string>& args);

}  // namespace korvante::stand_in
