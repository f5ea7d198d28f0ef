// Whether a result file is this run's: what lay at its name before the
// method's programs ran against what lies there after them. Pure: the
// stamps and the times come from the files service.
#pragma once

#include <string_view>

#include "console/files.h"

namespace korvante {

enum class Freshness {
  written,      // new, or changed since the programs started
  from_before,  // the file that lay there before, unchanged: not this run's
  missing,      // no file there at all
};

// A file system that keeps modification times to two seconds (FAT) can
// record a file written just after a time as written up to two seconds
// before it; the same margin covers a file time taken from a coarser clock
// than the one the launcher reads.
inline constexpr SystemTime time_margin = 2'000'000'000;

// For a name known before the programs ran: `before` what lay there then,
// `after` what lies there now. A file of another identity, size or
// modification time is a new one.
Freshness freshness(const FileStamp& before, const FileStamp& after);

// For a name first known once the programs have run, so that nothing was
// noted for it: its file counts as written when it was modified after
// `started` on the system's clock, less the margin.
Freshness freshness_since(SystemTime started, const FileStamp& after);

// What a result line says after its path: nothing when the file was
// written, else that it is the one from before, or that it was not written.
std::string_view freshness_note(Freshness freshness);

}  // namespace korvante
