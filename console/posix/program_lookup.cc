#include "console/posix/program_lookup.h"

#include "text/words.h"

namespace korvante {

namespace {
// Where programs are looked for when PATH is not set at all: the project's
// choice, the PATH that Debian gives a user who logs in (ENV_PATH of
// /etc/login.defs) without its games folders. The C libraries' own
// defaults differ from it and from each other.
constexpr std::string_view default_search_path = "/usr/local/bin:/usr/bin:/bin";

// True when `candidate` is the program; otherwise notes the first near miss.
bool try_candidate(const std::string& candidate, const CandidateAt& candidate_at, ProgramLookup& lookup) {
  const Candidate found = candidate_at(candidate);
  if (found == Candidate::program) {
    lookup.path = candidate;
    return true;
  }
  if (found != Candidate::nothing && lookup.near_miss == Candidate::nothing) {
    lookup.near_miss = found;
    lookup.near_miss_path = candidate;
  }
  return false;
}

// `word` in `folder`, a "/" between them.
std::string path_in(std::string_view folder, std::string_view word) {
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += word;
  return path;
}
}  // namespace

ProgramLookup find_program(std::string_view word, std::string_view programs_folder,
                           std::optional<std::string_view> search_path, const CandidateAt& candidate_at) {
  ProgramLookup lookup;
  if (word.empty()) return lookup;
  if (word.find('/') != std::string_view::npos) {
    try_candidate(std::string(word), candidate_at, lookup);
    return lookup;
  }
  if (!programs_folder.empty() && try_candidate(path_in(programs_folder, word), candidate_at, lookup)) return lookup;
  for (const std::string_view folder : split_list(search_path.value_or(default_search_path), ':')) {
    if (try_candidate(path_in(folder.empty() ? "." : folder, word), candidate_at, lookup)) return lookup;
  }
  return lookup;
}

}  // namespace korvante
