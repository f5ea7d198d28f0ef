#include "console/win32/file_time.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(WindowsFileTime, TicksSince1601AsNanosecondsSince1970) {
  const struct {
    std::uint64_t ticks;
    SystemTime time;
  } cases[] = {
      {116'444'736'000'000'000, 0},
      {116'444'736'000'000'001, 100},
      {116'444'735'999'999'999, -100},
      // The first and last FILETIMEs that the scale holds, and those past them.
      {24'211'015'631'452'242, -9'223'372'036'854'775'800},
      {24'211'015'631'452'241, -9'223'372'036'854'775'807 - 1},
      {0, -9'223'372'036'854'775'807 - 1},
      // 2024-01-01 00:00:00 UTC, as a FILETIME.
      {133'485'408'000'000'000, 1'704'067'200'000'000'000},
      {208'678'456'368'547'758, 9'223'372'036'854'775'800},
      {208'678'456'368'547'759, 9'223'372'036'854'775'807},
      {18'446'744'073'709'551'615u, 9'223'372'036'854'775'807},
  };
  for (const auto& c : cases) EXPECT_EQ(system_time_of_ticks(c.ticks), c.time) << c.ticks;
}

}  // namespace
}  // namespace korvante
