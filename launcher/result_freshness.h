// What lies at a name the programs were told, and whether they wrote it
// in this run: what lay in the data folder before they ran against what
// lies there after them. Pure: the listings come from the files service.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace korvante {

enum class Freshness {
  written,      // new, or changed since the programs started
  from_before,  // the file that lay there before, unchanged: not this run's
  missing,      // no file there at all
};

// For one name: `before` what lay there then, `after` what lies there now.
// A file of another identity, size or modification time is a new one.
Freshness freshness(const FileStamp& before, const FileStamp& after);

// What was found for a told name.
struct Found {
  std::string name;  // the entry as it lies; the told name when none matches
  FileStamp stamp;   // what lies there now
  Freshness freshness = Freshness::missing;
  std::vector<std::string> matches;  // every entry that matches, in byte order
  // Several match, and neither this run's writing nor the told name picks
  // one: the first in byte order stands for them.
  bool ambiguous = false;
};

// Whether two entry names differ at most in case, by the platform's rule.
using SameName = bool (*)(std::string_view, std::string_view);

// The one rule for what lies at a told name: of the entries of `now` that
// match it in any case, the one the programs wrote in this run (new, or
// changed since `before` was listed) wins over those that lay there
// unchanged. Where none or several were written, the told name when it
// lies there, else the first match in byte order. `before` and `now` are
// listings of the same folder, in byte order, holding at least the
// entries that match.
Found find_at_name(std::string_view told, const std::vector<FolderEntry>& before, const std::vector<FolderEntry>& now,
                   SameName same);

// What a result line says after its path: nothing when the file was
// written, else that it is the one from before, or that it was not written.
std::string_view freshness_note(Freshness freshness);

}  // namespace korvante
