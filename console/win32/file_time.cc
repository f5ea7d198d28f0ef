/*
 * Converts FILETIME ticks to nanoseconds since 1970, clamping to SystemTime's first or last value
 * instead of overflowing.
 */
#include "console/win32/file_time.h"

#include <limits>

namespace korvante {

namespace {
// 1601-01-01 to 1970-01-01, in ticks of 100 nanoseconds.
constexpr std::int64_t ticks_to_1970 = 116'444'736'000'000'000;
constexpr std::int64_t nanoseconds_per_tick = 100;
}  // namespace

SystemTime system_time_of_ticks(std::uint64_t ticks) {
  constexpr SystemTime first = std::numeric_limits<SystemTime>::min();
  constexpr SystemTime last = std::numeric_limits<SystemTime>::max();
  if (ticks > static_cast<std::uint64_t>(last)) return last;
  const std::int64_t since_1970 = static_cast<std::int64_t>(ticks) - ticks_to_1970;
  // Compares with the limits divided by 100 before multiplying, so the product stays in range;
  // e.g. ticks of ticks_to_1970 + 1 give since_1970 = 1, thus 100 ns.
  if (since_1970 > last / nanoseconds_per_tick) return last;
  if (since_1970 < first / nanoseconds_per_tick) return first;
  return since_1970 * nanoseconds_per_tick;
}

}  // namespace korvante
