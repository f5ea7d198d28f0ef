// Windows' file times (FILETIME): 100-nanosecond ticks since
// 1601-01-01 UTC, brought to the launcher's scale.
#pragma once

#include <cstdint>

#include "console/files.h"

namespace korvante {

// `ticks` of a FILETIME as nanoseconds since 1970-01-01 UTC; a time
// outside that scale (before 1678, after 2262) as its first or last value.
SystemTime system_time_of_ticks(std::uint64_t ticks);

}  // namespace korvante
