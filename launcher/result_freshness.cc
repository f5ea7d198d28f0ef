#include "launcher/result_freshness.h"

#include <limits>

namespace korvante {

Freshness freshness(const FileStamp& before, const FileStamp& after) {
  if (!after.file) return Freshness::missing;
  return before == after ? Freshness::from_before : Freshness::written;
}

Freshness freshness_since(SystemTime started, const FileStamp& after) {
  if (!after.file) return Freshness::missing;
  constexpr SystemTime earliest = std::numeric_limits<SystemTime>::min();
  const SystemTime since = started < earliest + time_margin ? earliest : started - time_margin;
  return after.modified >= since ? Freshness::written : Freshness::from_before;
}

std::string_view freshness_note(Freshness freshness) {
  switch (freshness) {
    case Freshness::written: return "";
    case Freshness::from_before: return " (es el de antes: no se ha vuelto a escribir)";
    case Freshness::missing: break;
  }
  return " (no se ha escrito)";
}

}  // namespace korvante
