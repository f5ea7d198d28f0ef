/*
 * Tells whether the file at a name the programs were told was written in this run, by comparing
 * each entry's stamp in the listing taken before they ran with its stamp now, and picks which case
 * variant stands for the name. find_at_name classifies every matching entry through stamp_before
 * and freshness, and freshness_note turns a verdict into a result line's suffix.
 */
#include "launcher/result_freshness.h"

#include <algorithm>

namespace korvante {

Freshness freshness(const FileStamp& before, const FileStamp& after) {
  if (!after.file) return Freshness::missing;
  return before == after ? Freshness::from_before : Freshness::written;
}

namespace {

// What lay at exactly `name` when `before` was listed.
FileStamp stamp_before(const std::vector<FolderEntry>& before, const std::string& name) {
  const auto found =
      std::find_if(before.begin(), before.end(), [&](const FolderEntry& entry) { return entry.name == name; });
  return found == before.end() ? FileStamp{} : found->stamp;
}

}  // namespace

Found find_at_name(std::string_view told, const std::vector<FolderEntry>& before, const std::vector<FolderEntry>& now,
                   SameName same) {
  std::vector<const FolderEntry*> matches;
  std::vector<const FolderEntry*> written;
  for (const FolderEntry& entry : now) {
    if (!same(entry.name, told)) continue;
    matches.push_back(&entry);
    if (freshness(stamp_before(before, entry.name), entry.stamp) == Freshness::written) written.push_back(&entry);
  }
  Found found;
  for (const FolderEntry* match : matches) found.matches.push_back(match->name);
  if (matches.empty()) {
    found.name = std::string(told);
    return found;
  }
  const auto told_one =
      std::find_if(matches.begin(), matches.end(), [&](const FolderEntry* e) { return e->name == told; });
  // Example: told "x.rse", now holds "X.RSE" unchanged and "x.Rse" rewritten, so the rewritten one
  // wins; were both unchanged, the first in byte order stands and the result is ambiguous.
  const FolderEntry* pick = written.size() == 1         ? written.front()
                            : told_one != matches.end() ? *told_one
                                                        : matches.front();
  found.ambiguous = matches.size() > 1 && written.size() != 1 && told_one == matches.end();
  found.name = pick->name;
  found.stamp = pick->stamp;
  found.freshness = freshness(stamp_before(before, pick->name), pick->stamp);
  return found;
}

std::string_view freshness_note(Freshness freshness) {
  switch (freshness) {
    case Freshness::written: return "";
    case Freshness::from_before: return " (es el de antes: no se ha vuelto a escribir)";
    // missing breaks out so that the fallback below also covers any value the switch does not
    // name.
    case Freshness::missing: break;
  }
  return " (no se ha escrito)";
}

}  // namespace korvante
